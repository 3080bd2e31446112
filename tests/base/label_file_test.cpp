/*
 * Checks how label entries become lines of text, how the lines form a label file, and how that
 * file is written to disk. The text is also fed to LanguageTables, so the format has to stay
 * readable by that parser. The writing tests expect a failed write to return false and to leave
 * the former file as it was.
 */
#include "base/label_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/language_tables.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace varlo {
namespace {

using test::ReadFileBytes;
using test::TempFolder;

using Items = std::vector<std::string>;

TEST(FormatLabelLine, QuotesCaptionHintAndARadioGroupsItems) {
  struct Case {
    LabelEntry entry;
    std::string_view line;
  };
  // The expected lines are mostly raw strings, so \r\n between items stands for backslashes and
  // letters, not real line breaks, and an entry stays on one line. Items that are nullopt give no
  // fourth part, while an empty list gives an empty pair of quotes.
  const Case cases[] = {
      {{"frmMain", "mnuOpen", "&Ouvrir", "", std::nullopt}, R"(frmMain:mnuOpen:"&Ouvrir":"")"},
      {{"frmMain", "btnOpen", "", "Ouvrir un document", std::nullopt}, R"(frmMain:btnOpen:"":"Ouvrir un document")"},
      {{"frmFind", "frmFind", "Recherche", "", std::nullopt}, R"(frmFind:frmFind:"Recherche":"")"},
      {{"frmFind", "pnlContext", "Contexte", "", Items{"Texte", "Mot", "Phrase", "Paragraphe"}},
       R"(frmFind:pnlContext:"Contexte":"":"Texte\r\nMot\r\nPhrase\r\nParagraphe\r\n")"},
      {{"frmFind", "pnlResult", "R\xE9sultat", "", Items{}}, "frmFind:pnlResult:\"R\xE9sultat\":\"\":\"\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatLabelLine(c.entry), c.line);
  }
}

TEST(LabelFileText, BeginsWithAnEmptyLineAndEndsWithTwoLineBreaks) {
  const std::vector<LabelEntry> entries{
      {"frmMain", "mnuFile", "&Fichier", "", std::nullopt},
      {"frmMain", "mnuOpen", "&Ouvrir", "", std::nullopt},
  };
  EXPECT_EQ(LabelFileText(entries),
            "\r\n"
            "frmMain:mnuFile:\"&Fichier\":\"\"\r\n"
            "frmMain:mnuOpen:\"&Ouvrir\":\"\"\r\n"
            "\r\n");
  // Without entries, the opening line break and the closing one still remain.
  EXPECT_EQ(LabelFileText({}), "\r\n\r\n");
}

// A translator starts from the label file: under a header, its lines are
// control lines that give back what was written.
TEST(LabelFileText, ReadsBackAsTheControlLinesOfALanguageFile) {
  // Some literals are split because a hex escape takes in every hex digit after it: \xE9 followed
  // directly by "e" would be read as one number too large for a char.
  const std::vector<LabelEntry> entries{
      {"frmMain", "mnuOpen", "&Ouvrir", "Ouvrir un document", std::nullopt},
      {"frmMain", "btnHelp", "", "Aide", std::nullopt},
      {"frmFind", "pnlOrtho", "Orthographe", "",
       Items{"Identique", "Majuscule",
             "Modifi\xE9"
             "e",
             "G\xE9n\xE9r\xE9"
             "e"}},
      {"frmFind", "pnlEmpty", "Vide", "Aucun choix", Items{}},
  };
  LanguageTables language;
  // The header has no line break of its own; the empty line that opens the label text ends it.
  ASSERT_TRUE(
      language.ReadLanguage("Varlo:fra:Fran\xE7"
                            "ais" +
                            LabelFileText(entries)));
  for (const LabelEntry& written : entries) {
    const std::optional<ControlEntry> read = language.FindControlEntry(written.formName, written.name);
    ASSERT_TRUE(read) << written.name;
    EXPECT_EQ(read->caption, written.caption) << written.name;
    EXPECT_EQ(read->hint, written.hint) << written.name;
    // An entry without items and one with an empty list both read back as no items, hence the
    // value_or.
    EXPECT_EQ(ControlItems(read->items), written.items.value_or(Items{})) << written.name;
  }
}

TEST(WriteLabelFile, ReplacesTheFileAndSaysWhenItCannot) {
  TempFolder folder;
  const auto path = folder.Path() / kLabelFileName;
  // The old text has 37 bytes and the new one 35, so writing over it without cutting it off would
  // leave a tail.
  test::WriteFileBytes(path, "an older and much longer label file\r\n");
  const std::vector<LabelEntry> entries{{"frmMain", "mnuExit", "&Quitter", "", std::nullopt}};

  ASSERT_TRUE(WriteLabelFile(path, entries));
  EXPECT_EQ(ReadFileBytes(path), LabelFileText(entries));
  EXPECT_FALSE(WriteLabelFile(folder.Path() / "missing folder" / kLabelFileName, entries));
  // Here the path is an existing folder, which cannot be replaced by a file.
  EXPECT_FALSE(WriteLabelFile(folder.Path(), entries));
}

TEST(WriteLabelFile, AWriteOnAFullDiskKeepsTheOldFile) {
  TempFolder folder;
  const auto path = folder.Path() / kLabelFileName;
  test::WriteFileBytes(path, "the label file of yesterday\r\n");
  const std::vector<LabelEntry> entries{{"frmMain", "mnuExit", "&Quitter", "Quitter le programme", std::nullopt}};
  {
    // The new text is much longer than this limit, so the write cannot complete. The limit object
    // goes away with the inner braces, before the old file is checked.
    const test::ScopedFileSizeLimit full(8);
    EXPECT_FALSE(WriteLabelFile(path, entries));
  }
  EXPECT_EQ(ReadFileBytes(path), "the label file of yesterday\r\n");
  // The failed attempt must also remove its temporary file.
  EXPECT_EQ(folder.FileNames(), std::vector<std::string>{std::string(kLabelFileName)});
}

}  // namespace
}  // namespace varlo
