// The same French chronicle saved as RTF by LibreOffice, AbiWord, pandoc and
// latex2rtf (tests/fixtures/document/writers, made by
// tools/make_writer_fixtures.sh): every writer's file reads to the same
// words, marks, notes and glyph picture. Line tables differ between writers
// (each writes its own empty paragraphs around tables) and are not compared.
#include <gtest/gtest.h>

#include <string>

#include "base/blank_trim.h"
#include "document/rtf_document.h"

namespace varlo {
namespace {

class WriterFixture : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    const std::string path = std::string(VARLO_FIXTURES_DIR "/document/writers/") + GetParam() + ".rtf";
    ASSERT_EQ(doc_.Load(path, MarkerChars{}), LoadStatus::Loaded) << path;
  }

  [[nodiscard]] int Count(const std::string& word) const {
    int count = 0;
    for (std::size_t at = doc_.text.find(word); at != std::string::npos; at = doc_.text.find(word, at + 1)) ++count;
    return count;
  }

  cRtf doc_;
};

TEST_P(WriterFixture, AccentedWordsAndLongSReadInTheCodePage) {
  EXPECT_EQ(Count("rivi\xE8re"), 3);
  EXPECT_EQ(Count("soixante"), 1);
  EXPECT_EQ(Count("Raismes"), 1);
  EXPECT_EQ(Count("l\x92"
                  "abb\xE9"),
            1);
  EXPECT_EQ(Count("c\x9Curs de b\x9C"
                  "uf"),
            1);
  EXPECT_EQ(Count("paroissiale \x97 elle"), 1);
  // No character was lost to a stand-in.
  EXPECT_EQ(Count("?"), 0);
}

TEST_P(WriterFixture, PagesFoliosAndTheGlyphAreMarkedWhereTheirMarkersStand) {
  std::string marks;
  for (const cMark& mark : doc_.marks) {
    marks += mark.kind == MarkPage ? 'p' : mark.kind == MarkFolio ? 'f' : 'g';
    marks += std::to_string(mark.number);
    if (mark.kind == MarkFolio) marks += mark.side == SideVerso ? 'v' : 'r';
    marks += ' ';
  }
  EXPECT_EQ(marks, "p1 f1r g1 p2 f1v p3 f2r ");
  EXPECT_EQ(doc_.marks[0].pos, 0);
  EXPECT_EQ(doc_.text.substr(0, 2), "\xB1\xF2");
}

TEST_P(WriterFixture, TheGlyphCarriesItsPngPicture) {
  const cMark& glyph = doc_.marks[2];
  ASSERT_EQ(glyph.kind, MarkGlyph);
  ASSERT_TRUE(glyph.picture);
  EXPECT_EQ(glyph.picture->format(), PictFormat::Png);
  EXPECT_TRUE(glyph.picture->valid());
  EXPECT_GT(glyph.picture->bounds().right, 0);
  EXPECT_GT(glyph.picture->bounds().bottom, 0);
  EXPECT_NE(doc_.text.find("\xAD luy fut fait pr\xE9sent"), std::string::npos);
}

TEST_P(WriterFixture, NotesAreOnTheirPages) {
  ASSERT_EQ(doc_.notes.size(), 3u);
  EXPECT_EQ(TrimBlanks(doc_.notes[0].text),
            "La Scarpe, qui passe au pied des murs de l\x92"
            "abbaye.");
  EXPECT_EQ(TrimBlanks(doc_.notes[1].text), "Fondue par ma\xEEtre Pierre Flament, en trois semaines.");
  EXPECT_EQ(TrimBlanks(doc_.notes[2].text),
            "Voir le registre aux comptes de la ville, ann\xE9"
            "e 1563.");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(doc_.notes[i].page, i + 1) << "note " << i + 1;
  EXPECT_EQ(Count("\xB9"), 3);
}

TEST_P(WriterFixture, HeadersAreLeftOutAndLinkTextsKept) {
  EXPECT_EQ(Count("Archives de la ville"), 0);
  EXPECT_EQ(Count("l\x92\xE9"
                  "dition en ligne des archives."),
            1);
}

// pandoc ends each cell's paragraph before the cell: a line feed may come
// before the tab.
TEST_P(WriterFixture, TableCellsStayApart) {
  for (const std::string cell : {"D\xE9pense", "Somme", "douze", "huit sols"}) {
    const std::size_t at = doc_.text.find(cell);
    ASSERT_NE(at, std::string::npos) << cell;
    EXPECT_TRUE(doc_.text.compare(at + cell.size(), 1, "\t") == 0 ||
                doc_.text.compare(at + cell.size(), 2, "\n\t") == 0)
        << cell;
  }
  EXPECT_EQ(Count("douzecharbon"), 0);
  EXPECT_EQ(Count("journ\xE9"
                  "esdouze"),
            0);
}

INSTANTIATE_TEST_SUITE_P(Writers, WriterFixture, ::testing::Values("libreoffice", "abiword", "pandoc", "latex2rtf"));

}  // namespace
}  // namespace varlo
