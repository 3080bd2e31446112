/*
 * Checks LanguageTables, which keeps one language and answers lookups by source text or by form
 * and control name. Many tests pass literal contents to ReadLanguage, often through Loaded, and
 * query the result; the LoadLanguage tests read files from disk and inspect the warnings left in a
 * recording sink. When nothing matches, a text comes back unchanged and a control lookup comes
 * back empty. Each test builds its own tables, but within a test the order of loads, resets and
 * SetMessage calls decides what a lookup finds.
 */
#include "base/language_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/message_sink.h"
#include "support/file_bytes.h"
#include "support/recording_sink.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace varlo {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using test::WriteFileBytes;

// The build has to define VARLO_FIXTURES_DIR as a string literal; the fixture files are read from
// its "language" subfolder.
const fs::path kFixtures = fs::path(VARLO_FIXTURES_DIR) / "language";

// Tables holding the language of `contents`, which must be a language file.
LanguageTables Loaded(std::string_view contents) {
  LanguageTables language;
  // EXPECT rather than ASSERT, since a fatal assertion returns without a value and so cannot stand
  // in a function that returns one. After a failure here the calling test still goes on, with
  // tables that hold no language.
  EXPECT_TRUE(language.ReadLanguage(contents)) << contents;
  return language;
}

TEST(LanguageTables, WithoutALanguageEveryTextIsItsOwnTranslation) {
  const LanguageTables language;
  EXPECT_FALSE(language.IsLoaded());
  // With nothing loaded the code is "fra", the language of the source texts themselves, so callers
  // get a usable code without checking IsLoaded first.
  EXPECT_EQ(language.LanguageCode(), "fra");
  EXPECT_EQ(language.TranslateText("Mots : "), "Mots : ");
  EXPECT_EQ(language.TranslateText(""), "");
  EXPECT_FALSE(language.FindControlEntry("frmMain", "mnuOpen"));
}

TEST(LanguageTables, TheHeaderIsTheFirstLineNotSkipped) {
  struct Case {
    std::string_view contents;
    const char* code;  // null: not a language file
  };
  const Case cases[] = {
      {"; comment\r\nVarlo:eng:English\r\n", "eng"},
      {"\r\n\n;\nVarlo:deu:\n", "deu"},
      {"Varlo:ita:", "ita"},
      {"; comment\r\nVarlo:eng\r\n", nullptr},
      {"frmMain:mnuOpen:\"&Open\":\"\"\r\nVarlo:eng:\r\n", nullptr},
      {"\"Mots : \"=\"Words: \"\r\nVarlo:eng:\r\n", nullptr},
      {"", nullptr},
      {"; only a comment\r\n\r\n", nullptr},
  };
  for (const Case& c : cases) {
    LanguageTables language;
    // A header further down does not rescue a file: once a control or message line comes first,
    // the contents are refused even though "Varlo:eng:" follows on the next line.
    ASSERT_EQ(language.ReadLanguage(c.contents), c.code != nullptr) << c.contents;
    EXPECT_EQ(language.IsLoaded(), c.code != nullptr) << c.contents;
    EXPECT_EQ(language.LanguageCode(), c.code ? c.code : "fra") << c.contents;
  }
}

TEST(LanguageTables, TranslatesTheFirstMessageLineOfTheExactText) {
  // The contents are single-byte text: \xE9 is one byte, not a UTF-8 sequence, and the lookup
  // below must pass that same byte to match. Of the two lines for "Mots : " the earlier wins,
  // unlike with SetMessage, where the later call does.
  const LanguageTables language = Loaded(
      "Varlo:eng:English\r\n"
      "\"Mots : \"=\"Words: \"\r\n"
      "\"Mots : \"=\"Never used\"\r\n"
      "\"Fichier non trouv\xE9 :\"=\"File not found:\" trailing bytes\r\n"
      "; \"tout\"=\"commented out\"\r\n"
      "\"ordre\"=\"order\"");
  struct Case {
    std::string_view french;
    std::string_view shown;
  };
  const Case cases[] = {
      {"Mots : ", "Words: "},
      {"Fichier non trouv\xE9 :", "File not found:"},
      {"ordre", "order"},
      {"Mots :", "Mots :"},
      {"mots : ", "mots : "},
      {"tout", "tout"},
      // No message line can hold a line break.
      {"\nn'est pas un fichier langue.", "\nn'est pas un fichier langue."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(language.TranslateText(c.french), c.shown) << c.french;
  }
}

TEST(LanguageTables, MalformedMessageLinesAreSkippedAndAreNoControlLines) {
  const LanguageTables language = Loaded(
      "Varlo:eng:\n"
      "\"\"=\"empty source\"\n"
      "\"empty translation\"=\"\"\n"
      "\"no equals\" \"x\"\n"
      "\"no closing quote\"=\"x\n"
      "\"frmMain:mnuOpen:\"=\"x\n"
      "\"ok\"=\"fine\"\n");
  // Had the line with the empty source been taken, this would give "empty source".
  EXPECT_EQ(language.TranslateText(""), "");
  // A message with an empty translation is dropped, so the user sees the source text instead of a
  // blank.
  EXPECT_EQ(language.TranslateText("empty translation"), "empty translation");
  EXPECT_EQ(language.TranslateText("no equals"), "no equals");
  EXPECT_EQ(language.TranslateText("no closing quote"), "no closing quote");
  EXPECT_EQ(language.TranslateText("ok"), "fine");
  // The form name here starts with a quote on purpose. The line "frmMain:mnuOpen:"="x fails as a
  // message for want of a closing quote, yet it begins with exactly this form and name; it must
  // not be tried as a control line after that.
  EXPECT_FALSE(language.FindControlEntry("\"frmMain", "mnuOpen"));
}

TEST(LanguageTables, AMessageLineLongerThanTheFormatIsNotRead) {
  const std::string fits = "\"" + std::string(60, 's') + "\"=\"" + std::string(60, 't') + "\"";
  // Lines are read in pieces of 127 bytes. The first piece of this one holds the opening quote, 62
  // u, the three bytes "=" and 61 v, so it has no closing quote; the last v and the quote land in
  // a second piece that is no message either. The line of 125 bytes above fits in one piece
  // together with its CR and LF.
  const std::string tooLong = "\"" + std::string(62, 'u') + "\"=\"" + std::string(62, 'v') + "\"";
  ASSERT_EQ(fits.size(), 125u);
  ASSERT_EQ(tooLong.size(), 129u);
  const LanguageTables language = Loaded("Varlo:eng:\r\n" + fits + "\r\n" + tooLong + "\r\n");
  EXPECT_EQ(language.TranslateText(std::string(60, 's')), std::string(60, 't'));
  EXPECT_EQ(language.TranslateText(std::string(62, 'u')), std::string(62, 'u'));
}

TEST(LanguageTables, FindsTheFirstControlLineOfTheFormAndName) {
  // A form's own caption is stored under the form name used twice, as in frmMain:frmMain. The
  // doubled backslashes put the four characters \r\n into the items, not a real line break, which
  // would end the control line early.
  const LanguageTables language = Loaded(
      "Varlo:eng:\r\n"
      "frmMain:mnuOpen:\"&Open\":\"Open a document\"\r\n"
      "frmMain:mnuOpen:\"Never used\":\"\"\r\n"
      "frmMain:btnOpen:\"\":\"Open\"\r\n"
      "frmMain:frmMain:\"Varlo\":\"\"\r\n"
      "frmFind:pnlOrtho:\"Spelling\":\"\":\"Identical\\r\\nUpper case\\r\\nModified\\r\\nGenerated\\r\\n\"\r\n"
      "frmFind:frmFind:\"Search\":\"\"\r\n");
  struct Case {
    std::string_view form;
    std::string_view name;
    const char* caption;  // null: no entry
    std::string_view hint;
  };
  const Case cases[] = {
      {"frmMain", "mnuOpen", "&Open", "Open a document"},
      {"frmMain", "btnOpen", "", "Open"},
      {"frmMain", "frmMain", "Varlo", ""},
      {"frmFind", "frmFind", "Search", ""},
      {"frmFind", "pnlOrtho", "Spelling", ""},
      // The key is the whole form and name, case and colons included.
      {"frmMain", "mnuOpe", nullptr, ""},
      {"frmMain", "mnuOpenX", nullptr, ""},
      {"frmMain", "mnuopen", nullptr, ""},
      {"frmFind", "mnuOpen", nullptr, ""},
      {"frmMain", "", nullptr, ""},
  };
  for (const Case& c : cases) {
    const std::optional<ControlEntry> entry = language.FindControlEntry(c.form, c.name);
    // A null caption and an empty one are different expectations: btnOpen has an entry whose
    // caption is empty, whereas mnuOpe has no entry to look into, so the loop moves on before the
    // dereference.
    if (c.caption == nullptr) {
      EXPECT_FALSE(entry) << c.form << ":" << c.name;
      continue;
    }
    ASSERT_TRUE(entry) << c.form << ":" << c.name;
    EXPECT_EQ(entry->caption, c.caption) << c.form << ":" << c.name;
    EXPECT_EQ(entry->hint, c.hint) << c.form << ":" << c.name;
  }
  // The items are compared apart from the table because the entry keeps them as one undivided
  // text, which ControlItems cuts into a list.
  const std::optional<ControlEntry> ortho = language.FindControlEntry("frmFind", "pnlOrtho");
  ASSERT_TRUE(ortho);
  EXPECT_EQ(ControlItems(ortho->items), (std::vector<std::string>{"Identical", "Upper case", "Modified", "Generated"}));
}

TEST(LanguageTables, AValidFileReplacesTheWholeLanguageAndAnInvalidOneNothing) {
  LanguageTables language =
      Loaded("Varlo:eng:\r\n\"Mots : \"=\"Words: \"\r\n\"tout\"=\"all\"\r\nfrmMain:mnuOpen:\"&Open\":\"\"\r\n");

  // The header lacks its second colon, so the call fails before touching the tables: code,
  // messages and controls all stay English.
  EXPECT_FALSE(language.ReadLanguage("Varlo:deu\r\n\"Mots : \"=\"W\xF6rter: \"\r\n"));
  EXPECT_EQ(language.LanguageCode(), "eng");
  EXPECT_EQ(language.TranslateText("Mots : "), "Words: ");
  EXPECT_TRUE(language.FindControlEntry("frmMain", "mnuOpen"));

  ASSERT_TRUE(language.ReadLanguage("Varlo:deu:\r\n\"Mots : \"=\"W\xF6rter: \"\r\n"));
  EXPECT_EQ(language.LanguageCode(), "deu");
  EXPECT_EQ(language.TranslateText("Mots : "), "W\xF6rter: ");
  // The German contents have no line for "tout". Getting the source text back, not "all", shows
  // that the English messages were dropped rather than merged; the control lookup below shows the
  // same for controls.
  EXPECT_EQ(language.TranslateText("tout"), "tout");
  EXPECT_FALSE(language.FindControlEntry("frmMain", "mnuOpen"));

  language.ResetLanguage();
  EXPECT_FALSE(language.IsLoaded());
  EXPECT_EQ(language.LanguageCode(), "fra");
  EXPECT_EQ(language.TranslateText("Mots : "), "Mots : ");
}

TEST(LanguageTables, SetMessageReplacesATranslation) {
  LanguageTables language;
  language.SetMessage("Avec", "With");
  language.SetMessage("Avec", "Along with");
  EXPECT_EQ(language.TranslateText("Avec"), "Along with");
  // Messages set by hand work without a language, and adding them does not make the tables count
  // as loaded.
  EXPECT_FALSE(language.IsLoaded());
}

TEST(LoadLanguage, ReadsAFileWithCrLfAndALastLineWithoutBreak) {
  LanguageTables language;
  test::RecordingSink sink;
  ASSERT_TRUE(language.LoadLanguage((kFixtures / "english.lng").string(), sink));
  EXPECT_TRUE(sink.warnings.empty());
  EXPECT_EQ(language.LanguageCode(), "eng");
  EXPECT_EQ(language.TranslateText("Mots : "), "Words: ");
  const std::optional<ControlEntry> open = language.FindControlEntry("frmMain", "mnuOpen");
  ASSERT_TRUE(open);
  EXPECT_EQ(open->caption, "&Open");
  EXPECT_EQ(open->hint, "Open a document");
  const std::optional<ControlEntry> button = language.FindControlEntry("frmMain", "btnOpen");
  ASSERT_TRUE(button);
  EXPECT_EQ(button->caption, "");
  EXPECT_EQ(button->hint, "Open");
}

TEST(LoadLanguage, AFileWithoutHeaderIsReportedAndChangesNothing) {
  LanguageTables language = Loaded("Varlo:eng:\r\n\"tout\"=\"all\"\r\n");
  // The explanation itself goes through the language loaded before.
  language.SetMessage("\nn'est pas un fichier langue.", "\nis not a language file.");
  test::RecordingSink sink;
  const std::string path = (kFixtures / "header_without_colon.lng").string();

  EXPECT_FALSE(language.LoadLanguage(path, sink));
  // The warning is the path followed directly by the translated explanation, whose leading line
  // break separates the two. That break is also why the test needs SetMessage: no line of a
  // language file could supply this key.
  EXPECT_EQ(sink.warnings, std::vector<std::string>{path + "\nis not a language file."});
  EXPECT_EQ(language.LanguageCode(), "eng");
  EXPECT_EQ(language.TranslateText("tout"), "all");
  EXPECT_EQ(language.TranslateText("Mots : "), "Mots : ");

  LanguageTables french;
  EXPECT_FALSE(french.LoadLanguage(path, sink));
  // The same sink still holds the English warning from above, so only the last entry is compared.
  // These tables have no translation, and the explanation appears in French.
  EXPECT_EQ(sink.warnings.back(), path + "\nn'est pas un fichier langue.");
  EXPECT_FALSE(french.IsLoaded());
}

TEST(LoadLanguage, AFileThatCannotBeOpenedIsIgnoredSilently) {
  TempFolder folder;
  WriteFileBytes(folder.Path() / "empty.lng", "");
  LanguageTables language = Loaded("Varlo:eng:\r\n\"tout\"=\"all\"\r\n");
  test::RecordingSink sink;
  // A missing file, and the program folder itself, as an empty setting names it.
  for (const fs::path& path : {folder.Path() / "missing.lng", folder.Path()}) {
    // True does not mean that a language was loaded, only that no file was refused. A caller that
    // needs to know must ask IsLoaded or LanguageCode.
    EXPECT_TRUE(language.LoadLanguage(path.string(), sink)) << path;
  }
  EXPECT_TRUE(sink.warnings.empty());
  EXPECT_EQ(language.LanguageCode(), "eng");
  EXPECT_EQ(language.TranslateText("tout"), "all");

  // An empty file opens: it is no language file.
  EXPECT_FALSE(language.LoadLanguage((folder.Path() / "empty.lng").string(), sink));
  EXPECT_EQ(sink.warnings.size(), 1u);
}

TEST(LoadLanguage, TheBundledEnglishFileLoads) {
  LanguageTables language;
  test::RecordingSink sink;
  ASSERT_TRUE(language.LoadLanguage((fs::path(VARLO_SAMPLES_DIR) / "Varlo_eng.lng").string(), sink));
  EXPECT_TRUE(sink.warnings.empty());
  EXPECT_EQ(language.LanguageCode(), "eng");
  // The leading spaces belong to the key: this is a different message from "Mots : " and needs its
  // own line in the file.
  EXPECT_EQ(language.TranslateText("  Mots : "), "  Words: ");
  EXPECT_EQ(language.TranslateText("Fichier non trouv\xE9 :"), "File not found:");
  const std::optional<ControlEntry> ortho = language.FindControlEntry("frmFind", "pnlOrtho");
  ASSERT_TRUE(ortho);
  EXPECT_EQ(ControlItems(ortho->items).size(), 4u);
  const std::optional<ControlEntry> open = language.FindControlEntry("frmMain", "mnuOpen");
  ASSERT_TRUE(open);
  EXPECT_EQ(open->caption, "&Open");
}

}  // namespace
}  // namespace varlo
