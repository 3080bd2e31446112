#!/usr/bin/env bash
# Runs a fixed, broad set of varlo-cli invocations with two binaries and
# compares what each run leaves, byte for byte: standard output, standard
# error, exit code and every file it writes. A refactor or speed work must
# leave all of them unchanged.
#
#   bench/result_identity.sh REFERENCE_CLI CANDIDATE_CLI
#   bench/result_identity.sh --self CLI
#
# --self runs every case twice with the same binary: a difference there is
# nondeterminism, of the program or of this script.
#
# The inputs are the samples, a thesaurus, two corpora and a synthetic
# transcription in text and in RTF, written once by generate_transcription.py
# with a fixed seed. Each binary is copied to the same place in turn, beside
# the samples' rules file, with a settings folder of its own that starts
# empty, so that both find the same things beside themselves and print the
# same paths. Each case runs in a folder of its own, where the inputs are
# links, so that a file it writes is its own to compare. Cases run in
# parallel (VARLO_IDENTITY_JOBS, default the number of processors); one that
# outlasts VARLO_IDENTITY_TIMEOUT seconds (default 60) is stopped, which
# shows as exit code 124.
#
# Prints one line per differing case with what differs and its command, to
# be run again from that case's folder, then "N passed, N failed", the files
# beside the program and in the settings folder counting as one more case.
# Exits 1 on any difference, and then keeps the runs in the temp folder it
# names.
set -euo pipefail
export LC_ALL=C

root=$(cd "$(dirname "$0")/.." && pwd)
usage() {
  echo "usage: bench/result_identity.sh REFERENCE_CLI CANDIDATE_CLI" >&2
  echo "       bench/result_identity.sh --self CLI" >&2
  exit 2
}
if [ "${1:-}" = --self ]; then
  [ $# -eq 2 ] || usage
  reference=$2 candidate=$2
else
  [ $# -eq 2 ] || usage
  reference=$1 candidate=$2
fi
for cli in "$reference" "$candidate"; do
  if ! [ -f "$cli" ] || ! [ -x "$cli" ]; then
    echo "result_identity: $cli is not an executable file" >&2
    exit 2
  fi
done
reference=$(realpath "$reference")
candidate=$(realpath "$candidate")
jobs=${VARLO_IDENTITY_JOBS:-$(nproc)}
timeout=${VARLO_IDENTITY_TIMEOUT:-60}

tmp=$(mktemp -d "${TMPDIR:-/tmp}/varlo-identity.XXXXXX")
keep=false
trap '$keep || rm -rf "$tmp"' EXIT
input=$tmp/input
mkdir -p "$input/gen" "$input/lists"

# --- Inputs -----------------------------------------------------------------

cp -r "$root/samples" "$input/samples"
generate() {
  python3 "$root/bench/generate_transcription.py" --size-mb 2 --distinct 6000 --seed 20240611 "$@"
}
generate --format txt --out "$input/gen/transcription.txt" --words-out "$tmp/words" &
text_job=$!
generate --format rtf --out "$input/gen/transcription.rtf"
wait "$text_job"

# Words of the synthetic text by falling frequency, in UTF-8 as varlo-cli
# takes its arguments.
mapfile -t frequent < <(sort "$tmp/words" | uniq -c | sort -k1,1nr -k2,2 | awk '{ print $2 }' |
  iconv -f CP1252 -t UTF-8)
# Every 40th word from the top: common words first, then rarer and rarer.
many=()
for ((i = 0; i < 100; ++i)); do many+=("${frequent[i * 40]}"); done
strings_of() { local w; for w in "$@"; do printf -- '-s\0%s\0' "$w"; done; }
mapfile -d '' -t many20 < <(strings_of "${many[@]:0:20}")
mapfile -d '' -t many50 < <(strings_of "${many[@]:0:50}")
mapfile -d '' -t many100 < <(strings_of "${many[@]}")
common=${frequent[3]} middling=${frequent[150]} rare=${frequent[3000]}

# A thesaurus in code page 1252 with CR LF, a blank-padded entry, an empty
# line, an expression of two words and a word of the synthetic text.
printf '%s\r\n' ville "  maistre  " "" "grace de Dieu" année "$middling" |
  iconv -f UTF-8 -t CP1252 >"$input/lists/strings.the"

mapfile -t samples < <(cd "$input" && printf '%s\n' samples/*.rtf samples/*.txt)
generated=(gen/transcription.txt gen/transcription.rtf)
documents=("${samples[@]}" "${generated[@]}")
# The samples with a missing document and an empty line in the middle, as a
# corpus edited by hand may have.
{ printf '%s\r\n' "${samples[@]:0:3}" samples/absent.rtf "" "${samples[@]:3}"; } >"$input/lists/samples.cor"
printf '%s\n' "${samples[@]}" "${generated[@]}" >"$input/lists/all.cor"
printf 'An earlier result\r\n' >"$input/earlier.txt"

# --- Cases ------------------------------------------------------------------

# One case a line: the arguments of varlo-cli, quoted for the shell.
case_() { [ $# -eq 0 ] || printf '%q ' "$@"; echo; }

cases() {
  local d o l c p code sort sections kind corpus
  local base=(-s maistre -s ville -s "$common" -s "$middling")
  local prefixes=(-s a --position start -s de --position start -s qu --position start)

  for d in "${documents[@]}" samples/infos/chronique_fra.rtf; do case_ dump "$d"; done
  case_ dump --rules samples/Varlo_nac.rul samples/chronique.rtf
  case_ dump samples/absent.rtf
  case_ dump

  case_ variants maistre faict francois estre
  for l in 1 2 3; do case_ variants --level "$l" maistre faict empereur eaue quar humble "$common" "$rare"; done
  case_ variants --rules samples/Varlo_nac.rul --level 2 connoistre aimez
  case_ variants --level 3 "${many[@]:0:20}"
  case_ variants

  for d in "${documents[@]}"; do
    for o in identical upper modified; do case_ search "${base[@]}" --ortho "$o" "$d"; done
    for l in 1 2 3; do case_ search "${base[@]}" --ortho generated --level "$l" "$d"; done
    for c in text word sentence paragraph; do case_ search "${base[@]}" --context "$c" "$d"; done
    for c in word sentence paragraph; do
      case_ search -s de -s "$common" -s ville --context "$c" --all-strings "$d"
      case_ search -s de -s "$common" -s ville --context "$c" --all-strings --in-order "$d"
    done
    for p in any start end middle whole; do
      case_ search -s a --position "$p" -s de --position "$p" -s qu --position "$p" -s "$common" --position "$p" "$d"
    done
    case_ search -s ville -s roy --exclude --context sentence "$d"
    case_ search -s de --position start -s des --position whole --exclude --context word "$d"
    case_ search "${prefixes[@]}" --context sentence --extracts sentences "$d"
    case_ search "${prefixes[@]}" --ortho upper --context paragraph "$d"
    case_ search "${base[@]}" --ignore-separators "$d"
    case_ search -s "grace de" -s "de la" --ignore-separators --context sentence "$d"
    for o in identical upper modified; do case_ search "${prefixes[@]}" --result-form "$o" "$d"; done
    case_ search "${prefixes[@]}" --no-symbols "$d"
    case_ search "${prefixes[@]}" --ortho identical --result-form upper --no-symbols "$d"
    for sort in count count-desc text text-desc right right-desc; do
      case_ search "${prefixes[@]}" --sort "$sort" "$d"
    done
    case_ search "${prefixes[@]}" --right-sort "$d"
    case_ search "${prefixes[@]}" --right-sort --sort right-desc "$d"
    for sections in --no-header --no-list --no-list-refs --no-extract-refs; do
      case_ search "${base[@]}" --context sentence "$sections" "$d"
    done
    for kind in none words sentences paragraphs; do case_ search "${base[@]}" --extracts "$kind" "$d"; done
    case_ search "${base[@]}" --no-header --no-list-refs --extracts words --no-extract-refs "$d"
    case_ search "${base[@]}" --utf8 "$d"
    case_ search "${base[@]}" --context paragraph --utf8 "$d"
    for code in A P D I M N C; do case_ search -s a -s re -s de -s "$common" --filter "$code" "$d"; done
    case_ search -s a -s re -s de --filter I --filter M "$d"
    case_ search --thesaurus lists/strings.the "$d"
    case_ search -s jour --thesaurus lists/strings.the -s "$rare" --context sentence "$d"
    case_ search "${many20[@]}" --context sentence --all-strings "$d"
    case_ search "${many50[@]}" --ortho generated --level 2 "$d"
    case_ search "${many100[@]}" "$d"
    case_ search "${many100[@]}" --ortho upper --sort count-desc "$d"
    case_ words "$d"
    for o in identical upper modified; do case_ words --result-form "$o" "$d"; done
    case_ words --symbols "$d"
    case_ words --result-form identical --symbols --utf8 "$d"
    case_ words --filter I "$d"
    case_ words --right-sort "$d"
    case_ words --sort count-desc "$d"
    case_ words --sort text-desc --no-header "$d"
  done

  for corpus in lists/samples.cor lists/all.cor; do
    case_ search "${base[@]}" --corpus "$corpus"
    case_ search "${prefixes[@]}" --context sentence --corpus "$corpus"
    case_ words --corpus "$corpus"
  done
  for sort in count count-desc text text-desc right right-desc; do
    case_ search "${prefixes[@]}" --sort "$sort" --corpus lists/samples.cor
    case_ search "${prefixes[@]}" --sort "$sort" --by-document --corpus lists/samples.cor
    case_ search "${prefixes[@]}" --sort "$sort" --by-document samples/chronique.rtf
    case_ words --sort "$sort" --by-document --corpus lists/samples.cor
  done
  case_ search "${base[@]}" --ortho generated --level 2 --filter P --utf8 --corpus lists/samples.cor
  case_ search --thesaurus lists/strings.the --extracts paragraphs --corpus lists/all.cor
  case_ search "${many100[@]}" --sort text --by-document --corpus lists/all.cor
  case_ words --result-form identical --symbols --right-sort --corpus lists/samples.cor
  case_ words --filter M --filter N --corpus lists/all.cor
  case_ search -s ville --corpus lists/absent.cor

  # Result files, a language file, an explicit rules file, the Genor list.
  case_ search "${base[@]}" --context sentence -o result.txt samples/chronique.rtf
  case_ search "${base[@]}" --context sentence --utf8 --out result.txt samples/chronique.rtf
  case_ search "${base[@]}" -o earlier.txt --append samples/lettre.rtf
  case_ words -o result.txt --corpus lists/samples.cor
  case_ search -s ville -o absent/result.txt samples/chronique.rtf
  case_ search --language samples/Varlo_eng.lng "${base[@]}" --context sentence samples/chronique.rtf
  case_ words --language samples/Varlo_eng.lng --corpus lists/samples.cor
  case_ search --language samples/absent.lng -s ville samples/chronique.rtf
  case_ search --rules samples/Varlo_nac.rul "${base[@]}" samples/acte.rtf
  case_ search --rules samples/absent.rul -s ville samples/acte.rtf
  case_ words --rules samples/Varlo_nac.rul --utf8 samples/chronique.txt
  case_ search "${base[@]}" --ortho generated --level 3 --save-generations genor.txt gen/transcription.txt
  case_ search "${base[@]}" --ortho generated --level 2 --save-generations=genor.txt samples/acte.txt
  case_ search "${base[@]}" --ortho generated --save-generations samples/lettre.txt

  # Strings as typed: accents, œ, ç, a per cent sign, a character outside
  # code page 1252.
  case_ search -s "année" -s "sœur" -s "sçauroit" -s "100%" --position whole --exclude samples/lettre.rtf
  case_ search -s "ā" samples/lettre.rtf

  # Usage errors and missing files.
  case_
  case_ help
  case_ frobnicate
  case_ search samples/acte.rtf
  case_ search -s ville
  case_ search -s "" samples/acte.rtf
  case_ search --position start -s ville samples/acte.rtf
  case_ search -s ville --position anywhere samples/acte.rtf
  case_ search -s ville --level 0 samples/acte.rtf
  case_ search -s ville --filter Z samples/acte.rtf
  case_ search -s ville --frobnicate samples/acte.rtf
  case_ search -s ville --sort count --by-document --append samples/acte.rtf
  case_ search -s ville --by-document samples/acte.rtf
  case_ search -s ville samples/acte.rtf samples/acte.txt
  case_ search -s ville --corpus lists/samples.cor samples/acte.rtf
  case_ search -s ville samples/absent.rtf
  case_ words --result-form upper --sort sideways samples/acte.rtf
  case_ words --frobnicate samples/acte.rtf
  case_ words
}
cases >"$tmp/cases"
count=$(wc -l <"$tmp/cases")

# --- Runs -------------------------------------------------------------------

run_case() {
  local n=$1 dir=$RUN/cases/$1 line args
  line=$(sed -n "${n}p" "$CASES")
  eval "args=($line)"
  mkdir -p "$dir"
  cd "$dir"
  ln -s "$INPUT/samples" "$INPUT/gen" "$INPUT/lists" .
  cp "$INPUT/earlier.txt" .
  local status=0
  HOME=$RUN/home XDG_CONFIG_HOME='' timeout "$TIMEOUT" "$RUN/bin/varlo-cli" "${args[@]}" \
    >.stdout 2>.stderr </dev/null || status=$?
  echo "$status" >.status
}
export -f run_case

# Both binaries run at the same place in turn, so that any path they print
# is the same.
run_side() {
  local cli=$1 side=$2
  mkdir -p "$tmp/run/bin" "$tmp/run/home"
  cp "$cli" "$tmp/run/bin/varlo-cli"
  cp "$root/samples/Varlo_nac.rul" "$tmp/run/bin/"
  seq "$count" | RUN=$tmp/run INPUT=$input CASES=$tmp/cases TIMEOUT=$timeout \
    xargs -P "$jobs" -n 1 bash -c 'run_case "$1"' _
  rm "$tmp/run/bin/varlo-cli"
  mv "$tmp/run" "$tmp/$side"
}
start=$EPOCHREALTIME
run_side "$reference" reference
run_side "$candidate" candidate
seconds=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }')

# --- Comparison -------------------------------------------------------------

# diff names each differing or lone file, turned here into "CASE FILE" lines;
# a file outside the cases' folders (beside the program, in the settings
# folder) is checked as one more case, "shared".
differences=$(
  cd "$tmp"
  diff -rq --no-dereference reference candidate |
    sed -E -e 's|^Files reference/cases/([0-9]+)/([^ ]+) and .*|\1 \2|' \
      -e 's|^Only in (reference\|candidate)/cases/([0-9]+)/?([^:]*): (.*)|\2 \3/\4 only in \1|' \
      -e 's|^([0-9]+) /|\1 |' \
      -e 's|^File reference/cases/([0-9]+)/([^ ]+) is .*|\1 \2|' \
      -e 's|^[^0-9].*|shared &|' || true
)
report=$(awk '
  NR == FNR {
    key = $1; sub(/^[^ ]+ ?/, "")
    if ($0 == ".status") $0 = "exit code"; else sub(/^\.std/, "std")
    what[key] = what[key] == "" ? $0 : what[key] " " $0; next
  }
  FNR in what { print "FAIL case " FNR " (" what[FNR] "): varlo-cli " $0 }
  END { if ("shared" in what) print "FAIL shared (" what["shared"] "): the files beside the program and in the settings folder" }
' <(printf '%s\n' "$differences") "$tmp/cases")
failed=$(grep -c '^FAIL' <<<"$report" || true)
[ "$failed" -eq 0 ] || printf '%s\n' "$report"
echo "result_identity: $((2 * count)) runs in $seconds s" >&2
if [ "$failed" -gt 0 ]; then
  keep=true
  echo "result_identity: the runs are kept in $tmp" >&2
fi
echo "$((count + 1 - failed)) passed, $failed failed"
[ "$failed" -eq 0 ] || exit 1
