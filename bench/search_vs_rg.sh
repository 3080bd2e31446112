#!/usr/bin/env bash
# Times `varlo-cli search` beside `rg` for the same strings on the same
# generated transcription, in the same run, and prints each ratio with the
# goal it is held to: STRINGS words of middling frequency under "Majuscule"
# and "Modifiée" beside `rg -c -i -F`, one of them alone, 100 of them as a
# thesaurus under "Générée", and the 10 most frequent word beginnings
# beside `rg --count-matches`. VARLO_CLI names another varlo-cli binary (a
# Release build, say).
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

rules=$root/samples/Varlo_nac.rul
# Prints one row: what was run, both times, the ratio and its goal.
row() {
  printf '%-44s varlo-cli %7.3f s, rg %7.3f s, ratio %5.2f (goal <= %s)\n' \
    "$1" "$2" "$3" "$(echo "$2 / $3" | bc -l)" "$4"
}
# Times varlo-cli with the arguments after the first four, on the default
# number of threads and on one, and prints a row for each beside rg's time
# $2: $1 names the run, $3 and $4 are the goals (a dash for none).
rows() {
  local name=$1 peer=$2 goal=$3 goal1=$4
  shift 4
  row "$name" "$(best "$cli" "$@")" "$peer" "$goal"
  [ "$goal1" = - ] || row "$name, --threads 1" "$(best "$cli" "$@" --threads 1)" "$peer" "$goal1"
}

r=$(best rg -c -i -F "${rg_args[@]}" "$text")
rows "${#strings[@]} strings, upper, $size MB" "$r" 1.0 1.5 \
  search --rules "$rules" --ortho upper --no-header --no-list-refs "${cli_args[@]}" "$text"
rows "${#strings[@]} strings, modified, $size MB" "$r" 1.5 2.0 \
  search --rules "$rules" --ortho modified --no-header --no-list-refs "${cli_args[@]}" "$text"

r=$(best rg -c -i -F -e "${strings[0]}" "$text")
rows "1 string, upper" "$r" 3 5 search --rules "$rules" --ortho upper --no-header --no-list-refs -s "${strings[0]}" "$text"

mapfile -t hundred < <(sort "$words" | uniq -c | sort -rn | awk 'NR > 200 && $2 ~ /^[a-z]+$/ && length($2) > 4 {print $2}' | head -n 100)
printf '%s\r\n' "${hundred[@]}" >"$tmp/varlo-bench-$size.the"
hundred_args=()
for s in "${hundred[@]}"; do hundred_args+=(-e "$s"); done
r=$(best rg -c -i -F "${hundred_args[@]}" "$text")
rows "100 strings, thesaurus, generated" "$r" 2 - search --rules "$rules" --ortho generated --no-header \
  --no-list-refs --thesaurus "$tmp/varlo-bench-$size.the" "$text"

mapfile -t prefixes < <(awk '$1 ~ /^[a-z][a-z][a-z]/ {print substr($1, 1, 3)}' "$words" | sort | uniq -c | sort -rn | awk '{print $2}' | head -n 10)
prefix_cli=() prefix_rg=()
for s in "${prefixes[@]}"; do prefix_cli+=(-s "$s"); prefix_rg+=(-e "$s"); done
r=$(best rg --count-matches -i -F "${prefix_rg[@]}" "$text")
rows "10 frequent prefixes, upper" "$r" 1.0 - search --rules "$rules" --ortho upper --no-header --no-list-refs \
  "${prefix_cli[@]}" "$text"
