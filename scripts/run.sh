#!/usr/bin/env bash
# Builds the updater (installing missing packages) and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec "$build/quilmo-updater" "$@"
