#!/bin/sh
# Runs a command against a real system keyring of its own: a private D-Bus session with
# gnome-keyring's Secret Service, unlocked with a throw-away password, in a temporary HOME.
# Nothing of the user's own keyring or session is touched; the daemon ends with the session bus.
set -eu
tmp=$(mktemp -d)
cleanup() { rm -rf "$tmp"; }
trap cleanup EXIT INT TERM
export HOME="$tmp/home"
export XDG_RUNTIME_DIR="$tmp/run"
export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS GNOME_KEYRING_CONTROL DISPLAY WAYLAND_DISPLAY || true
status=0
dbus-run-session -- sh -c '
  printf "throwaway-test-password" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  exec "$@"
' sh "$@" || status=$?
exit $status
