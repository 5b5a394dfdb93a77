#!/usr/bin/env bash
# Brings every catalogue in translations/ in line with the texts of the code:
# a new text comes in unfinished (to be translated in Qt Linguist or by hand),
# a text the code no longer has goes. tst_translations runs the same scan over
# the same folders and fails while a catalogue is behind or a text is
# unfinished.
#   scripts/update-translations.sh            # all catalogues
#   scripts/update-translations.sh translations/quilmo_de.ts
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
lupdate=/usr/lib/qt5/bin/lupdate
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)
if [ $# -eq 0 ]; then
  set -- translations/quilmo_*.ts
fi
exec "$lupdate" -locations none -no-obsolete app unit update cli -ts "$@"
