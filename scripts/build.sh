#!/usr/bin/env bash
# Installs what is missing, configures and builds into ${KESTRIN_BUILD_DIR:-build}.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KESTRIN_BUILD_DIR:-$root/build}
bash "$root/scripts/install-deps.sh"
# .gitattributes merges the translation tables message by message; git runs a driver only
# when the clone names it, so name it here (git runs it from the top of the work tree).
if git -C "$root" rev-parse --git-dir >/dev/null 2>&1; then
  git -C "$root" config merge.tsmessages.name "Qt Linguist tables, message by message"
  git -C "$root" config merge.tsmessages.driver "python3 scripts/merge-ts.py %O %A %B"
fi
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${KESTRIN_BUILD_TYPE:-RelWithDebInfo}"
fi
# KESTRIN_WERROR=ON (CI sets it) makes every warning an error.
if [ -n "${KESTRIN_WERROR:-}" ]; then
  cmake -B "$build" -DKESTRIN_WERROR="$KESTRIN_WERROR" >/dev/null
fi
# KESTRIN_SANITIZE=address,undefined (CI sets it) builds the application's code with the
# sanitizers, so the tests and the walk run in one tree.
if [ -n "${KESTRIN_SANITIZE:-}" ]; then
  cmake -B "$build" -DKESTRIN_SANITIZE="$KESTRIN_SANITIZE" >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)"
