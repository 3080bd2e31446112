# The Debian package: `cpack -G DEB` in the build folder. Its dependencies
# are read from the executables by dpkg-shlibdeps (Debian's dpkg-dev).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varlo)
set(CPACK_PACKAGE_VENDOR Varlo)
set(CPACK_PACKAGE_CONTACT "Varlo <dev@varlo.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "search transcribed documents for words and their spelling variants")
set(CPACK_PACKAGE_DESCRIPTION
  "Varlo opens transcriptions in RTF or plain text whose text carries marker characters for page, \
folio and glyph, with footnotes and glyph pictures, and searches one document or a whole corpus for \
one or several strings: as written, upper-cased, or under the orthographic rules of a rules file. \
Every distinct word found becomes a target, with its occurrences, their page and folio, and extracts \
that can be written to a result file. The package holds the desktop program varlo and the \
command-line program varlo-cli.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The interface asks for Arial, which Liberation Sans stands in for.
if(VARLO_BUILD_UI)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation)
endif()
include(CPack)
