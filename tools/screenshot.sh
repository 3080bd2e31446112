#!/usr/bin/env bash
# Takes a PNG picture of the desktop program showing a document, for the
# README and for review. Runs under Xvfb, so no display is needed.
#
#   tools/screenshot.sh OUTPUT.png [DOCUMENT] [WIDTHxHEIGHT] [-- varlo options...]
#
# DOCUMENT defaults to samples/chronique.rtf, the size to 1280x800. Options
# after "--" are given to varlo before the document (for example -S4 roy).
# The program is taken from build/bin (or $VARLO_BIN) and built when it is
# missing. The run keeps its settings in a folder of its own, so the user's
# settings are neither read nor written.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 1 ]; then
  echo "usage: $0 OUTPUT.png [DOCUMENT] [WIDTHxHEIGHT] [-- varlo options...]" >&2
  exit 2
fi
out=$(realpath -m "$1")
document=$root/samples/chronique.rtf
size=1280x800
shift
if [ $# -gt 0 ] && [ "$1" != "--" ]; then document=$(realpath -m "$1"); shift; fi
if [ $# -gt 0 ] && [ "$1" != "--" ]; then size=$1; shift; fi
if [ $# -gt 0 ] && [ "$1" = "--" ]; then shift; fi
if ! [[ $size =~ ^([0-9]+)x([0-9]+)$ ]]; then
  echo "screenshot: the size must read WIDTHxHEIGHT, not '$size'" >&2
  exit 2
fi
screen="$((BASH_REMATCH[1] + 64))x$((BASH_REMATCH[2] + 64))x24"

bin=${VARLO_BIN:-$root/build/bin}
if [ ! -x "$bin/varlo" ]; then
  "$root/tools/build.sh" "$root/build"
  bin=$root/build/bin
fi

config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
rm -f "$out"
XDG_CONFIG_HOME=$config XDG_RUNTIME_DIR=$config VARLO_SCREENSHOT=$out VARLO_SCREENSHOT_SIZE=$size \
  xvfb-run -a -s "-screen 0 $screen" "$bin/varlo" "$@" "$document"
if [ ! -s "$out" ]; then
  echo "screenshot: no picture was written to $out" >&2
  exit 1
fi
echo "$out"
