#!/usr/bin/env bash
# Builds Kestrin (installing what it needs on first use) and runs every test, then the walk
# through the whole application in the sanitized build (scripts/walk.sh; or in this build
# when KESTRIN_SANITIZE makes it a sanitized one, as CI does). Arguments go to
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
# The walk runs sanitized, and only there.
ctest --output-on-failure --parallel "$(nproc)" -LE '^walk$' || status=1
if [ -n "${KESTRIN_SANITIZE:-}" ]; then
  # This tree is the sanitized one: the walk runs here, with no second build.
  ctest --output-on-failure -L '^walk$' || status=1
else
  bash "$root/scripts/walk.sh" || status=1
fi
exit $status
