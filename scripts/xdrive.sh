# Shell helpers for driving the updater's window on an Xvfb display of the
# caller's own, with xdotool (sourced by screenshot.sh and bench.sh).

# xdrive_start_display DIR: starts Xvfb, exports DISPLAY, sets xdrive_xvfb.
xdrive_start_display() {
  exec 3> "$1/display"
  # -noreset: a server that resets when its last client leaves refuses the
  # next one for a moment (start-up runs come one after another).
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 2>/dev/null &
  xdrive_xvfb=$!
  exec 3>&-
  for _ in $(seq 100); do [ -s "$1/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$1/display")"
  export QT_QPA_PLATFORM=xcb
  export XDG_RUNTIME_DIR="$1/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
}

xdrive_stop_display() {
  if [ -n "${xdrive_xvfb:-}" ]; then
    kill "$xdrive_xvfb" 2>/dev/null || true
    wait "$xdrive_xvfb" 2>/dev/null || true
    xdrive_xvfb=""
  fi
}

# xdrive_window_besides [SECONDS] KNOWN...: the id of a visible window of the
# updater that is none of KNOWN (the display is the caller's own: every
# window on it is the updater's); waits up to SECONDS (120).
xdrive_window_besides() {
  local seconds=120
  case "${1:-}" in [0-9]*s) seconds=${1%s}; shift ;; esac
  local tries=$((seconds * 10))
  for _ in $(seq "$tries"); do
    for w in $(xdotool search --onlyvisible --class quilmo-updater 2>/dev/null); do
      case " $* " in *" $w "*) ;; *) echo "$w"; return 0 ;; esac
    done
    sleep 0.1
  done
  echo "xdrive: no new window within $seconds s" >&2
  return 1
}

# Answers a message box with its default button.
xdrive_answer() { sleep 0.3; xdotool windowfocus --sync "$1" key Return; }

# Places in the main window: Connect and Update Device share the bottom row.
xdrive_connect() { xdotool mousemove --window "$1" 126 426 click 1; }
xdrive_update_device() { xdotool mousemove --window "$1" 364 426 click 1; }

# The process that PID started (the updater under quilmo-hidraw-unit).
xdrive_child_of() { cut -d' ' -f1 "/proc/$1/task/$1/children" 2>/dev/null; }
