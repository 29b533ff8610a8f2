#!/usr/bin/env bash
# Runs the walk (the program given) inside the X server and session bus it was started in:
# a window manager first, as a desktop has one, then the walk. Passes only when the walk exits
# 0 and its output holds no sanitizer report.
set -uo pipefail
walk=$1
log=$(mktemp)
trap 'rm -f "$log"; [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null' EXIT

if command -v openbox >/dev/null; then
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  # Until the window manager owns the screen.
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
else
  echo "walk: no window manager (openbox) installed; running without one" >&2
  [ "${CI:-}" = true ] && exit 1
fi

# Undefined behaviour stops the program (it is built with -fno-sanitize-recover); memory
# faults end it with a report. Leak checking is off: Qt, fontconfig, D-Bus and the GL and
# GStreamer plugins keep process-lifetime allocations they never free, and a leak report's
# stack runs through Qt's event dispatch for nearly every allocation, ours included, so no
# suppression could tell theirs from ours. The walk hunts use after free, overflows and
# undefined behaviour; objects outliving the application show up as those.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:exitcode=86:detect_stack_use_after_return=1:strict_init_order=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# Without a sound server the media backend warns on every sound: that says nothing here.
export QT_LOGGING_RULES="qt.qpa.*=false;qt.multimedia.*=false"
"$walk" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: (Address|Undefined|Leak)' "$log"; then
  echo "walk: the sanitizers reported a fault (exit status $status)" >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "walk: exit status $status" >&2
  exit 1
fi
echo "walk: passed"
