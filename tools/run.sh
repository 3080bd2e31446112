#!/usr/bin/env bash
# Installs what is missing, builds, and runs Varlo on the bundled samples:
# the desktop program when a display is there, varlo-cli otherwise.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
"$root/tools/build.sh" "$root/build"
bin=$root/build/bin
sample=$root/samples/chronique.rtf
if [ -x "$bin/varlo" ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec "$bin/varlo" "$sample"
fi
echo "No display found: searching the sample with varlo-cli instead." >&2
"$bin/varlo-cli" search -s maistre -s ville --context sentence --utf8 "$sample"
