#!/usr/bin/env bash
# Installs the build into a temporary prefix, or builds the Debian package
# and unpacks it, and checks that what lands there works on its own:
#
#   package_test.sh install CMAKE BUILD_DIR SAMPLES_DIR PROGRAMS
#   package_test.sh deb CPACK BUILD_DIR SAMPLES_DIR PROGRAMS
#
# PROGRAMS is "varlo-cli" or "varlo-cli,varlo". Every run happens outside
# the build and the program folder, with settings in a folder of its own, so
# the data files can only come from where the install put them.
set -euo pipefail
mode=$1 tool=$2 build=$3 samples=$4 programs=$5

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
cd "$work"

fail() {
  echo "package_test: $*" >&2
  exit 1
}

# The packaged dependencies name the C++ runtime, and Qt when the desktop
# program is in the package.
check_dependencies() {
  local depends
  depends=$(dpkg-deb -f "$1" Depends)
  echo "Depends: $depends"
  local wanted=(libc6 libstdc++6)
  [[ $programs == *,varlo ]] && wanted+=(libqt6widgets6)
  for package in "${wanted[@]}"; do
    [[ ", $depends" == *", $package "* ]] || fail "the package does not depend on $package"
  done
}

# A search that finds nothing without the rules file: the default run must
# give exactly what the installed rules file named outright gives.
check_search() {
  local prefix=$1 cli=$1/bin/varlo-cli
  [ -L "$cli" ] || fail "$cli is not a link into the program folder"
  local found named
  found=$("$cli" search -s maistre --utf8 "$samples/chronique.rtf")
  named=$("$cli" search -s maistre --utf8 --rules "$prefix/lib/varlo/Varlo_nac.rul" "$samples/chronique.rtf")
  [[ $found == *$'\nMAISTRE\t'* ]] || fail "the installed varlo-cli finds no MAISTRE: $found"
  [ "$found" = "$named" ] || fail "the installed varlo-cli does not read the installed rules file"
}

# Every option the help lists is in the manual page.
check_man_page() {
  local page=$1/share/man/man1/varlo-cli.1.gz
  [ -s "$page" ] || fail "no manual page at $page"
  local text
  text=$(gzip -dc "$page" | sed 's/\\-/-/g')
  while IFS= read -r line; do
    [[ $line == "  -"* ]] || continue
    [[ $text == *"${line#  }"* ]] || fail "the manual page lacks the option ${line#  }"
  done < <("$1/bin/varlo-cli" help)
}

# The menu entry opens every type the MIME file declares, the icon is there
# in both forms, and the desktop program starts from the install and draws
# its window.
check_desktop() {
  local prefix=$1 share=$1/share
  local entry=$share/applications/varlo.desktop mime=$share/mime/packages/varlo.xml
  for file in "$entry" "$mime" "$share/icons/hicolor/scalable/apps/varlo.svg" \
              "$share/icons/hicolor/256x256/apps/varlo.png"; do
    [ -s "$file" ] || fail "$file is missing"
  done
  local types
  types=$(grep '^MimeType=' "$entry")
  for type in application/rtf text/plain $(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime"); do
    [[ $types == *"=$type;"* || $types == *";$type;"* ]] || fail "the menu entry does not open $type"
  done
  if command -v update-mime-database >/dev/null; then
    cp -r "$share/mime" "$work/mime"
    update-mime-database "$work/mime"
    for glob in the cor rul; do
      grep -q "^[0-9]*:application/x-varlo-[a-z]*:\*\.$glob$" "$work/mime/globs2" || fail "no type for *.$glob"
    done
  fi
  rm -f "$work/window.png"
  QT_QPA_PLATFORM=offscreen VARLO_SCREENSHOT=$work/window.png VARLO_SCREENSHOT_DELAY=100 \
    "$prefix/bin/varlo-open" "$samples/chronique.rtf"
  [ -s "$work/window.png" ] || fail "the installed desktop program drew no window"
}

case $mode in
  install)
    "$tool" --install "$build" --prefix "$work/prefix"
    prefix=$work/prefix
    ;;
  deb)
    "$tool" -G DEB -B "$work/deb" --config "$build/CPackConfig.cmake"
    deb=$(echo "$work"/deb/*.deb)
    [ -f "$deb" ] || fail "cpack made no package"
    check_dependencies "$deb"
    dpkg-deb -x "$deb" "$work/root"
    prefix=$work/root/usr
    ;;
  *) fail "unknown mode $mode" ;;
esac

check_search "$prefix"
check_man_page "$prefix"
if [[ $programs == *,varlo ]]; then check_desktop "$prefix"; fi
echo "package_test: $mode works from $prefix"
