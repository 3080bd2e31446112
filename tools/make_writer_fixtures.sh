#!/usr/bin/env bash
# Regenerates the RTF files that today's word processors and converters write
# for one short French chronicle of our own (tools/writer_fixtures/): a file per
# writer in tests/fixtures/document/writers/, and the same files among the RTF
# reader's fuzz seeds as fuzz/seeds/rtf_reader/writer_<writer>.rtf.
#
# For a developer's machine, not for CI: it needs Debian's
# libreoffice-writer-nogui, abiword, pandoc and latex2rtf, which neither the
# build nor the tests need. The RTF files are committed; run this after changing
# a source, or to see what a newer version of a writer emits.
#
# Sources: chronique.fodt.in (LibreOffice), chronique.abw.in (AbiWord),
# chronique.md (pandoc), chronique.tex (latex2rtf). The picture after the glyph
# marker is the "et" sign of make_glyph_metafile.py as a PNG; this script draws
# it and fills it into the two XML sources.
#
# Two writers never give the same bytes twice: latex2rtf puts the date in
# {\doccomm ...}, and AbiWord a memory address in its
# {\*\abitableprops ... table-sdh:0x...} groups.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
sources="$root/tools/writer_fixtures"
fixtures="$root/tests/fixtures/document/writers"
seeds="$root/fuzz/seeds/rtf_reader"

declare -A package=([soffice]=libreoffice-writer-nogui [abiword]=abiword
                    [pandoc]=pandoc [latex2rtf]=latex2rtf)
for program in soffice abiword pandoc latex2rtf; do
  if ! command -v "$program" >/dev/null; then
    echo "make_writer_fixtures: $program is missing; install Debian's ${package[$program]}" >&2
    exit 1
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$sources/chronique.md" "$sources/chronique.tex" "$work"/

python3 - "$root/tools" "$sources" "$work" <<'EOF'
import base64, pathlib, sys
tools, sources, work = (pathlib.Path(p) for p in sys.argv[1:])
sys.path.insert(0, str(tools))
import make_glyph_metafile
picture = make_glyph_metafile.png("et")
(work / "glyph_et.png").write_bytes(picture)
for template in ("chronique.fodt.in", "chronique.abw.in"):
    text = (sources / template).read_text(encoding="utf-8")
    text = text.replace("@GLYPH_PNG_BASE64@", base64.b64encode(picture).decode("ascii"))
    (work / template[:-len(".in")]).write_text(text, encoding="utf-8")
EOF

cd "$work"
# A profile of its own, so that a LibreOffice already running does not take
# the conversion over.
soffice "-env:UserInstallation=file://$work/profile" --headless \
  --convert-to rtf --outdir libreoffice chronique.fodt >soffice.log 2>&1 \
  || { cat soffice.log >&2; exit 1; }
mv libreoffice/chronique.rtf libreoffice.rtf
abiword --to=rtf -o abiword.rtf chronique.abw
pandoc -s -o pandoc.rtf chronique.md
latex2rtf -o latex2rtf.rtf chronique.tex 2>latex2rtf.log \
  || { cat latex2rtf.log >&2; exit 1; }

mkdir -p "$fixtures" "$seeds"
for writer in libreoffice abiword pandoc latex2rtf; do
  test -s "$writer.rtf" || { echo "make_writer_fixtures: $writer wrote nothing" >&2; exit 1; }
  cp "$writer.rtf" "$fixtures/$writer.rtf"
  cp "$writer.rtf" "$seeds/writer_$writer.rtf"
  echo "$writer: $(wc -c <"$writer.rtf") bytes"
done
