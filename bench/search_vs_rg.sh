#!/usr/bin/env bash
# Times `varlo-cli search` beside `rg -c -i -F` for the same strings on the
# same generated transcription, in the same run, and prints the ratio.
# VARLO_CLI names another varlo-cli binary (a Release build, say).
#
#   bench/search_vs_rg.sh [SIZE_MB] [STRINGS]
#
# SIZE_MB (default 100) is the size of the text file generated; STRINGS
# (default 10) how many words of its vocabulary are searched. The file is
# kept in $TMPDIR between runs of the same size.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
size=${1:-100}
count=${2:-10}
cli=${VARLO_CLI:-$root/build/bin/varlo-cli}
tmp=${TMPDIR:-/tmp}
text=$tmp/varlo-bench-$size.txt
words=$tmp/varlo-bench-$size.words

[ -x "$cli" ] || { echo "build varlo-cli first (tools/build.sh)" >&2; exit 1; }
command -v rg >/dev/null || { echo "ripgrep (rg) is missing: tools/install-deps.sh" >&2; exit 1; }
if [ ! -f "$text" ]; then
  python3 "$root/bench/generate_transcription.py" --format txt --size-mb "$size" \
    --distinct 100000 --seed 7 --out "$text" --words-out "$words"
fi

# Words of middling frequency: common enough to be found, rare enough to
# be a real search. ASCII only, so both tools read them the same way.
mapfile -t strings < <(sort "$words" | uniq -c | sort -rn | awk 'NR > 200 && $2 ~ /^[a-z]+$/ && length($2) > 4 {print $2}' | head -n "$count")

cli_args=()
rg_args=()
for s in "${strings[@]}"; do
  cli_args+=(-s "$s")
  rg_args+=(-e "$s")
done

seconds() { local start end; start=$(date +%s.%N); "$@" >/dev/null 2>&1; end=$(date +%s.%N); echo "$end - $start" | bc -l; }
best() { local best=""; for _ in 1 2 3; do t=$(seconds "$@"); if [ -z "$best" ] || (( $(echo "$t < $best" | bc -l) )); then best=$t; fi; done; echo "$best"; }

for ortho in upper modified; do
  v=$(best "$cli" search --rules "$root/samples/Varlo_nac.rul" --ortho "$ortho" --no-header --no-list-refs "${cli_args[@]}" "$text")
  r=$(best rg -c -i -F "${rg_args[@]}" "$text")
  printf '%-9s %3d strings, %s MB: varlo-cli %.3f s, rg %.3f s, ratio %.2f\n' \
    "$ortho" "${#strings[@]}" "$size" "$v" "$r" "$(echo "$v / $r" | bc -l)"
done
