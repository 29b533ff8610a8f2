#!/usr/bin/env bash
# Builds Kestrin (installing what it needs on first use) and runs every test, then the walk
# through the whole application in the sanitized build (scripts/walk.sh). Arguments go to
# ctest and run only the tests they select, without the sanitized walk.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KESTRIN_BUILD_DIR:-$root/build}
bash "$root/scripts/build.sh"
cd "$build"
if [ $# -gt 0 ]; then
  exec ctest --output-on-failure --parallel "$(nproc)" "$@"
fi
status=0
# The walk runs below, sanitized: not twice.
ctest --output-on-failure --parallel "$(nproc)" -LE '^walk$' || status=1
bash "$root/scripts/walk.sh" || status=1
exit $status
