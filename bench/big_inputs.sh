#!/usr/bin/env bash
# Time and peak memory of varlo-cli on inputs built to be big or hostile:
# variant closures that once ran for minutes, documents with millions of
# occurrences, and thesauri of many strings. Each line gives the case, the
# seconds and the peak resident memory; the occurrence cases also give the
# peak over the document size and the bytes per occurrence beyond three
# times the document, each at one, two and every core unless
# VARLO_MEMORY_THREADS lists other thread counts. VARLO_CLI names another
# varlo-cli binary.
#
#   bench/big_inputs.sh [closure|memory|strings]...
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli=${VARLO_CLI:-$root/build/bin/varlo-cli}
rules=$root/samples/Varlo_nac.rul
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -x "$cli" ] || { echo "build varlo-cli first (tools/build.sh)" >&2; exit 1; }

# Runs the command and prints "SECONDS PEAK_KB"; its output is discarded.
measure() {
  /usr/bin/time -f '%e %M' -o "$work/time" "$@" >"$work/out" 2>"$work/err" || true
  cat "$work/time"
}

report() { printf '%-62s %6.2f s %8d KB\n' "$1" "$2" "$3"; }

closure() {
  sed '/^\[Genor\]/a 1,A,AA,1' "$rules" >"$work/grow.rul"
  python3 -c "print('CONNOISTRE' * 6000)" >"$work/word"
  read -r s kb < <(measure "$cli" variants --rules "$rules" "$(cat "$work/word")")
  report "closure: a 60 KB word" "$s" "$kb"
  for word in CONNOISTRE ANTICONSTITUTIONNELLEMENT; do
    read -r s kb < <(measure "$cli" variants --rules "$work/grow.rul" "$word")
    report "closure: $word with A becomes AA" "$s" "$kb"
  done
  python3 -c "import random; random.seed(1); print(''.join(random.choice('ABCDEFILMNOPRSTU') for _ in range(200000)))" >"$work/line.the"
  read -r s kb < <(measure "$cli" search --rules "$rules" --ortho generated --thesaurus "$work/line.the" \
    "$root/samples/chronique.txt")
  report "closure: a 200 KB thesaurus line, generated" "$s" "$kb"
}

# The thread counts each occurrence case runs at: VARLO_MEMORY_THREADS, or
# one, two and every core.
memory_threads=${VARLO_MEMORY_THREADS:-"1 2 $(nproc)"}

# Prints the case, at each of those thread counts, with its ratios to the
# document and per occurrence.
occurrences() {
  local name=$1 document=$2
  shift 2
  local bytes count s kb threads
  bytes=$(stat -c %s "$document")
  for threads in $memory_threads; do
    read -r s kb < <(measure "$cli" "$@" --threads "$threads" --no-header --no-list-refs "$document")
    count=$(grep -o 'Occurrences : [0-9]*' "$work/err" | grep -o '[0-9]*$' || echo 0)
    report "$name, $threads threads" "$s" "$kb"
    python3 -c "
b, kb, n = $bytes, $kb, ${count:-0}
print(f'{\"\":62s} peak {kb * 1024 / b:5.1f}x the document, {n} occurrences,',
      f'{(kb * 1024 - 3 * b) / n if n else 0:6.1f} B each beyond 3x the document')"
  done
}

memory() {
  python3 -c "import sys; sys.stdout.write('a ' * 10_000_000)" >"$work/a.txt"
  occurrences "memory: 20 MB of \"a \", search -s a" "$work/a.txt" search --rules "$rules" -s a
  python3 -c "import sys; sys.stdout.write('a' * 10_000_000)" >"$work/word.txt"
  occurrences "memory: one 10 MB word, -s aa --context word" "$work/word.txt" search --rules "$rules" -s aa \
    --context word
  python3 -c "import sys; sys.stdout.buffer.write(b'\xb1' * 10_000_000)" >"$work/pages.txt"
  occurrences "memory: 10 MB of page markers, search" "$work/pages.txt" search --rules "$rules" -s a
  occurrences "memory: 10 MB of page markers, words" "$work/pages.txt" words --rules "$rules"
  local text=${TMPDIR:-/tmp}/varlo-bench-100.txt
  if [ ! -f "$text" ]; then
    python3 "$root/bench/generate_transcription.py" --format txt --size-mb 100 --distinct 100000 \
      --seed 7 --out "$text" --words-out "${TMPDIR:-/tmp}/varlo-bench-100.words"
  fi
  occurrences "memory: 100 MB generated, words" "$text" words --rules "$rules"
  occurrences "memory: 100 MB generated, -s de -s la" "$text" search --rules "$rules" -s de -s la
}

# A 1 MB transcription searched for 10^5 strings: its own words and made-up
# ones, of 3 to 10 letters; on the machine's threads, then on one.
strings() {
  python3 "$root/bench/generate_transcription.py" --format txt --size-mb 1 --distinct 100000 --seed 5 \
    --out "$work/t1.txt" --words-out "$work/t1.words"
  python3 - "$work" <<'PY'
import random, sys
work = sys.argv[1]
random.seed(2)
words = sorted(set(open(f"{work}/t1.words", encoding="cp1252").read().split()))[:60000]
while len(words) < 100000:
    words.append("".join(random.choice("abcdefghijlmnopqrstuvz") for _ in range(random.randint(3, 10))))
open(f"{work}/t1.the", "w", encoding="cp1252").write("\r\n".join(words) + "\r\n")
PY
  for ortho in upper modified; do
    for threads in "" 1; do
      read -r s kb < <(measure "$cli" search --rules "$rules" --ortho "$ortho" --thesaurus "$work/t1.the" \
        ${threads:+--threads "$threads"} --no-header --no-list-refs "$work/t1.txt")
      report "strings: 10^5 strings over 1 MB, $ortho${threads:+, $threads thread}" "$s" "$kb"
    done
  done
  # 50,000 substitution pairs that all begin with AB, over 1 MB of text.
  { sed '/^\[Substitutions\]/,$d' "$rules"; echo '[Substitutions]'
    python3 -c "
import itertools
letters = 'CDEFGHIJKLMNOPQRSTUVWXYZ'
for n, tail in zip(range(50000), itertools.product(letters, repeat=4)):
    print('AB' + ''.join(tail) + '=X')"; } >"$work/pairs.rul"
  python3 -c "import sys; sys.stdout.write('abcd abef ' * 100000)" >"$work/ab.txt"
  read -r s kb < <(measure "$cli" search --rules "$work/pairs.rul" --ortho modified -s x --no-header \
    --no-list-refs "$work/ab.txt")
  report "strings: 50,000 pairs beginning AB over 1 MB" "$s" "$kb"
}

parts=("$@")
[ ${#parts[@]} -gt 0 ] || parts=(closure memory strings)
for part in "${parts[@]}"; do "$part"; done
