#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Arguments go to
# cmake (.ci/run passes -DVARLO_WERROR=ON).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
"$root/tools/build.sh" "$root/build" "$@"
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
