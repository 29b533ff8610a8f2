#!/usr/bin/env bash
# The walk through the whole application in the sanitized build (AddressSanitizer and
# UndefinedBehaviorSanitizer), in a build folder of its own: ${KESTRIN_SANITIZE_BUILD_DIR:-build-sanitize}.
# Only the walk and what it links are built there.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KESTRIN_SANITIZE_BUILD_DIR:-$root/build-sanitize}
bash "$root/scripts/install-deps.sh"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRIN_SANITIZE=address,undefined
fi
cmake --build "$build" --parallel "$(nproc)" --target kestrin_walk
cd "$build"
ctest --output-on-failure -L '^walk$' "$@"
