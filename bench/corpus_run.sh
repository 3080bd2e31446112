#!/usr/bin/env bash
# Times `varlo-cli search` over corpora of many documents, at one thread and
# at the default, and prints:
# - the fixed cost of a document, twice: what DOCUMENTS one-line documents
#   take beyond one of them, and what DOCUMENTS documents of 100 KB take
#   beyond DOCUMENTS / 100 documents of 10 MB that hold the same bytes;
# - the speed-up of the default threads over one, on both corpora of bytes;
# - the time and the peak memory of `varlo-cli words` over the DOCUMENTS
#   documents of 100 KB, its result with references written to nowhere.
# VARLO_CLI names another varlo-cli binary (a Release build, say).
#
#   bench/corpus_run.sh [DOCUMENTS] [STRINGS]
#
# DOCUMENTS defaults to 10000. The documents are links to 100 generated
# ones of 100 KB, to one of 10 MB that holds them all and to one line, so
# that the disk holds 20 MB.
# STRINGS (default 10) whole words are searched, rare enough (each in about
# one document of three) that what a document costs is not hidden behind
# the targets it gives. The files are kept in $TMPDIR between runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
documents=${1:-10000}
count=${2:-10}
cli=${VARLO_CLI:-$root/build/bin/varlo-cli}
tmp=${TMPDIR:-/tmp}/varlo-bench-corpus
rules=$root/samples/Varlo_nac.rul
[ -x "$cli" ] || { echo "build varlo-cli first (tools/build.sh)" >&2; exit 1; }
mkdir -p "$tmp"

# Corpus file NAME.cor: `copies` links named NAME-i to the documents
# NAME-source-k.txt, taken in turn.
link_corpus() {
  local name=$1 copies=$2
  local sources=("$tmp/$name"-source-*.txt)
  [ -f "$tmp/$name.cor" ] && return
  for ((i = 0; i < copies; ++i)); do
    ln -sf "${sources[$((i % ${#sources[@]}))]}" "$tmp/$name-$i.txt"
    echo "$tmp/$name-$i.txt"
  done >"$tmp/$name.cor.part"
  mv "$tmp/$name.cor.part" "$tmp/$name.cor"
}

# 100 documents of 100 KB, and one of 10 MB that is all of them end to
# end, so that both corpora hold the same text.
small=small-$documents
large=large-$((documents / 100))
for ((k = 0; k < 100; ++k)); do
  [ -f "$tmp/$small-source-$k.txt" ] ||
    python3 "$root/bench/generate_transcription.py" --format txt --size-mb 0.09765625 --distinct 20000 \
      --seed "$((k + 1))" --out "$tmp/$small-source-$k.txt" --words-out "$tmp/$small-source-$k.words"
done
[ -f "$tmp/$large-source-0.txt" ] || cat "$tmp/$small"-source-{0..99}.txt >"$tmp/$large-source-0.txt"
link_corpus "$small" "$documents"
link_corpus "$large" "$((documents / 100))"
printf 'le chat dort.\n' >"$tmp/line.txt"
for corpus in lines-1:1 "lines-$documents:$documents"; do
  name=${corpus%:*}
  [ -f "$tmp/$name.cor" ] || for ((i = 0; i < ${corpus#*:}; ++i)); do
    ln -sf "$tmp/line.txt" "$tmp/$name-$i.txt"
    echo "$tmp/$name-$i.txt"
  done >"$tmp/$name.cor"
done

mapfile -t strings < <(cat "$tmp/$small"-source-*.words | sort | uniq -c | sort -rn |
  awk 'NR > 5000 && $2 ~ /^[a-z]+$/ && length($2) > 4 {print $2}' | head -n "$count")
args=()
for s in "${strings[@]}"; do args+=(-s "$s" --position whole); done

seconds() { local start end; start=$(date +%s.%N); "$@" >/dev/null 2>&1; end=$(date +%s.%N); echo "$end - $start" | bc -l; }
# The best of three runs of each, the corpora taken in turn so that the
# load of the machine weighs on all alike.
names=("$small" "$large" lines-1 "lines-$documents")
declare -A best
for _ in 1 2 3; do
  for threads in 1 0; do
    for name in "${names[@]}"; do
      option=()
      [ "$threads" -gt 0 ] && option=(--threads "$threads")
      t=$(seconds "$cli" search --rules "$rules" --ortho modified --no-header --no-list-refs "${option[@]}" \
        "${args[@]}" --corpus "$tmp/$name.cor")
      key=$name-$threads
      if [ -z "${best[$key]:-}" ] || (($(echo "$t < ${best[$key]}" | bc -l))); then best[$key]=$t; fi
    done
  done
done

large_count=$((documents / 100))
per_document() { echo "($1 - $2) * 1000 / $3" | bc -l; }
for threads in 1 0; do
  label=$([ "$threads" -gt 0 ] && echo "1 thread" || echo "default threads")
  s=${best[$small-$threads]} l=${best[$large-$threads]}
  printf '%-16s fixed cost a document: %6.3f ms over %d one-line documents, %6.3f ms over %d of 100 KB (%.3f s) beside %d of 10 MB (%.3f s) (goal <= 0.05)\n' \
    "$label" "$(per_document "${best[lines-$documents-$threads]}" "${best[lines-1-$threads]}" "$((documents - 1))")" \
    "$documents" "$(per_document "$s" "$l" "$((documents - large_count))")" "$documents" "$s" "$large_count" "$l"
done
printf 'speed-up of the default threads: %.2f over %d documents of 100 KB, %.2f over %d of 10 MB\n' \
  "$(echo "${best[$small-1]} / ${best[$small-0]}" | bc -l)" "$documents" \
  "$(echo "${best[$large-1]} / ${best[$large-0]}" | bc -l)" "$large_count"

# The word list of the corpus of 100 KB documents: the best time of three
# and the highest peak of memory, at one thread and at the default.
for threads in 1 0; do
  option=()
  [ "$threads" -gt 0 ] && option=(--threads "$threads")
  best_time='' peak=0
  for _ in 1 2 3; do
    /usr/bin/time -f '%e %M' -o "$tmp/words.time" "$cli" words --rules "$rules" "${option[@]}" \
      --corpus "$tmp/$small.cor" >/dev/null 2>&1
    read -r t kb <"$tmp/words.time"
    if [ -z "$best_time" ] || (($(echo "$t < $best_time" | bc -l))); then best_time=$t; fi
    ((kb > peak)) && peak=$kb
  done
  label=$([ "$threads" -gt 0 ] && echo "1 thread" || echo "default threads")
  printf '%-16s words over %d documents of 100 KB: %.2f s, peak memory %d MB\n' "$label" "$documents" "$best_time" \
    "$((peak / 1024))"
done
