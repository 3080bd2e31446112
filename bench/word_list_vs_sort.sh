#!/usr/bin/env bash
# Times a word list of 100 MB of generated text with 10^5 distinct words
# beside `sort | uniq -c` on the same words, in the same run, and prints the
# ratio of the two times.
#
#   bench/word_list_vs_sort.sh [BUILD_DIR [ROUNDS]]
#
# BUILD_DIR holds bin/word_list_bench (default build/). The text and its
# words, one per line in text order, are written once to the temp folder by
# generate_transcription.py. The word list is the benchmark's
# BM_WordListFile in result form "Identique", so that its words are exactly
# those of the list: from reading the file to the sort of the targets, the
# whole process timed, its start and its end included, once on one thread
# and once on the machine's cores. sort runs with LC_ALL=C, comparing bytes
# as the word list does, on as many threads as it likes. The runs take
# turns ROUNDS times (default 3) and the medians are compared, since a
# machine shared with other work makes single runs vary. Both give their
# numbers of distinct words and of occurrences, which must agree. A hash
# count of the same words in mawk is timed beside them, and so is
# `varlo-cli words` with its references (VARLO_CLI names another binary; on
# the machine's cores when it takes --threads), each ratio printed with the
# goal it is held to.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
rounds=${2:-3}
bench=$build/bin/word_list_bench
[ -x "$bench" ] || { echo "word_list_vs_sort: $bench not built" >&2; exit 1; }
tmp=${TMPDIR:-/tmp}
text=$tmp/varlo_word_list_bench.txt
words=$tmp/varlo_word_list_bench.words
if [ ! -s "$text" ] || [ ! -s "$words" ]; then
  python3 "$root/bench/generate_transcription.py" --format txt --size-mb 100 --distinct 100000 \
    --out "$text" --words-out "$words"
fi

now() { date +%s.%N; }
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

cli=${VARLO_CLI:-$build/bin/varlo-cli}
cli_threads=()
if "$cli" help 2>&1 | grep -q -- --threads; then cli_threads=(--threads "$(nproc)"); fi

# Runs the benchmark's whole word list on $1 threads (0: the machine's
# cores) and prints its distinct words, occurrences and inner time.
word_list() {
  VARLO_BENCH_TXT="$text" "$bench" --benchmark_filter="BM_WordListFile/result_form:0/threads:$1/" \
    --benchmark_format=json 2>/dev/null | python3 -c '
import json, sys
run = json.load(sys.stdin)["benchmarks"][0]
print("%d %d %.3f" % (run["words"], run["occurrences"], run["real_time"] / 1000))'
}

sort_times=() list1_times=() list_times=() inner_times=() mawk_times=() cli_times=()
for ((round = 1; round <= rounds; ++round)); do
  start=$(now)
  sort_counts=$(LC_ALL=C sort "$words" | uniq -c | awk '{ n++; total += $1 } END { print n, total }')
  sort_times+=("$(echo "$(now) - $start" | bc -l)")

  start=$(now)
  LC_ALL=C mawk '{ c[$1]++ } END { for (w in c) print c[w], w }' "$words" >"$tmp/varlo_word_list_bench.mawk"
  mawk_times+=("$(echo "$(now) - $start" | bc -l)")

  start=$(now)
  "$cli" words --rules "$root/samples/Varlo_nac.rul" --no-header "${cli_threads[@]}" "$text" \
    >"$tmp/varlo_word_list_bench.out" 2>&1
  cli_times+=("$(echo "$(now) - $start" | bc -l)")

  for threads in 1 0; do
    start=$(now)
    read -r list_words list_occurrences inner <<<"$(word_list "$threads")"
    elapsed=$(echo "$(now) - $start" | bc -l)
    if [ "$threads" = 1 ]; then list1_times+=("$elapsed"); else list_times+=("$elapsed") inner_times+=("$inner"); fi
    list_counts="$list_words $list_occurrences"
    if [ "$sort_counts" != "$list_counts" ]; then
      echo "word_list_vs_sort: sort counts $sort_counts, the word list on $threads threads $list_counts" >&2
      exit 1
    fi
  done
done

sort_s=$(printf '%s\n' "${sort_times[@]}" | median)
list1_s=$(printf '%s\n' "${list1_times[@]}" | median)
list_s=$(printf '%s\n' "${list_times[@]}" | median)
inner_s=$(printf '%s\n' "${inner_times[@]}" | median)
mawk_s=$(printf '%s\n' "${mawk_times[@]}" | median)
cli_s=$(printf '%s\n' "${cli_times[@]}" | median)
echo "$(stat -c %s "$text") bytes, $sort_counts (distinct words, occurrences); medians of $rounds rounds"
rounds_of() { printf ' %.2f' "$@"; }
printf 'sort | uniq -c                 : %6.2f s  (rounds:%s)\n' "$sort_s" "$(rounds_of "${sort_times[@]}")"
printf 'mawk hash count                : %6.2f s  (rounds:%s)\n' "$mawk_s" "$(rounds_of "${mawk_times[@]}")"
printf 'word list, 1 thread            : %6.2f s  (rounds:%s)\n' "$list1_s" "$(rounds_of "${list1_times[@]}")"
printf 'word list, all cores           : %6.2f s  (rounds:%s)\n' "$list_s" "$(rounds_of "${list_times[@]}")"
printf 'word list, read to sorted      : %6.2f s  (rounds:%s; all cores)\n' "$inner_s" "$(rounds_of "${inner_times[@]}")"
printf 'varlo-cli words, with refs     : %6.2f s  (rounds:%s; goal <= 2 s)\n' "$cli_s" "$(rounds_of "${cli_times[@]}")"
ratio() {
  printf '%-31s: %.2f' "$1" "$(echo "$2 / $3" | bc -l)"
  if [ -n "${4:-}" ]; then printf ' (goal <= %s)' "$4"; fi
  echo
}
ratio 'ratio word list / sort' "$list_s" "$sort_s" 0.2
ratio 'ratio word list / mawk' "$list_s" "$mawk_s" 0.5
ratio 'ratio 1 thread / sort' "$list1_s" "$sort_s"
ratio 'ratio 1 thread / mawk' "$list1_s" "$mawk_s" 1.0
