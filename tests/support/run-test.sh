#!/bin/sh
# Runs one test program on a desk of its own, so what the machine has installed or set up
# cannot change the result:
#   - a fresh temporary HOME with its own XDG folders (no settings, data, caches or
#     autostart entries of the user, nor system-wide defaults from /etc/xdg), and the same
#     language and time zone on every machine;
#   - no display and no session bus of the user's (xvfb-run gives the display tests theirs),
#     and an xdg-open that opens nothing;
#   - with --bus, a private session bus whose configuration is this script's own: its only
#     service folder is an empty one of the test's, so no installed daemon (a notification
#     server, a keyring) is ever started on it; the test provides every service itself;
#   - with --keyring, a private bus as above with gnome-keyring's Secret Service started on it
#     explicitly and unlocked with a throw-away password.
# Usage: run-test.sh [--bus | --keyring] [--] command [arguments...]
set -eu
bus=no
keyring=no
while [ $# -gt 0 ]; do
  case $1 in
    --bus) bus=yes; shift ;;
    --keyring) bus=yes; keyring=yes; shift ;;
    --) shift; break ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: $0 [--bus | --keyring] [--] command [arguments...]" >&2; exit 2; }

tmp=$(mktemp -d "${TMPDIR:-/tmp}/kestrin-test.XXXXXX")
cleanup() { rm -rf "$tmp"; }
trap cleanup EXIT
trap 'exit 143' INT TERM

export HOME="$tmp/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache" XDG_STATE_HOME="$HOME/.local/state"
export XDG_CONFIG_DIRS="$tmp/xdg"
export XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$HOME" "$XDG_CONFIG_DIRS" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY GNOME_KEYRING_CONTROL SSH_AUTH_SOCK XDG_SESSION_TYPE \
      XDG_CURRENT_DESKTOP DESKTOP_SESSION APPIMAGE || true
# The machine's language and time zone are its user's too: every test starts from the same
# ones, and a test that is about them sets its own.
unset LANGUAGE LC_ALL LC_CTYPE LC_NUMERIC LC_TIME LC_COLLATE LC_MONETARY LC_MESSAGES LC_PAPER LC_NAME \
      LC_ADDRESS LC_TELEPHONE LC_MEASUREMENT LC_IDENTIFICATION || true
export LANG=C.UTF-8 TZ=UTC
# Nothing a test does may open the user's browser or file manager: Qt hands links to xdg-open
# when no handler of the test's catches them, and this one only says what it was given.
mkdir -p "$tmp/bin"
cat >"$tmp/bin/xdg-open" <<'EOF'
#!/bin/sh
echo "xdg-open (test stand-in, nothing opened): $*" >&2
EOF
chmod +x "$tmp/bin/xdg-open"
# A local model server installed on the machine (its installer puts it in /usr/local/bin)
# would change what the coach offers: its folder leaves the search path, unless that folder
# is the system's own.
path=
old_ifs=$IFS
IFS=:
for dir in $PATH; do
  if [ -x "$dir/ollama" ]; then
    case $dir in /usr/bin | /bin) ;; *) continue ;; esac
  fi
  path=${path:+$path:}$dir
done
IFS=$old_ifs
export PATH="$tmp/bin:$path"
# Addresses where no bus listens: a program looking for the user's bus finds none, and
# never starts one of its own (libdbus autolaunches a full session bus when none is named).
export DBUS_SESSION_BUS_ADDRESS="unix:path=$tmp/no-session-bus"
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$tmp/no-system-bus"

if [ "$bus" = no ]; then
  status=0
  "$@" || status=$?
  exit $status
fi

mkdir -p "$tmp/services" "$tmp/bus"
cat >"$tmp/session.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:dir=$tmp/bus</listen>
  <auth>EXTERNAL</auth>
  <!-- The test's own, empty: nothing installed on the machine can be activated. -->
  <servicedir>$tmp/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
unset DBUS_SESSION_BUS_ADDRESS

status=0
if [ "$keyring" = yes ]; then
  # The test waits until the daemon owns its name on the bus before it uses it.
  dbus-run-session --config-file="$tmp/session.conf" -- sh -c '
    printf "throwaway-test-password" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
    exec "$@"
  ' sh "$@" || status=$?
else
  dbus-run-session --config-file="$tmp/session.conf" -- "$@" || status=$?
fi
exit $status
