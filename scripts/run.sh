#!/usr/bin/env bash
# Builds Kestrin (installing what it needs on first use) and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KESTRIN_BUILD_DIR:-$root/build}
bash "$root/scripts/build.sh"
exec "$build/bin/kestrin" "$@"
