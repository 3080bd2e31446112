/*
 * Drives a collection through the commands a user can give and checks its entries, changed flag,
 * menu level and the bytes on disk. The tests before the window classes run their body for the
 * thesaurus and again for the corpus, each on a fresh bench. Answers are queued in the bench's
 * prompts before a command runs, because the command takes them as it goes; the prompts also
 * record what was shown. Loading through the bench clears the recorded levels, so those compared
 * belong to the command under test. The last tests let several observers watch one corpus.
 */
#include "collections/collection.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "collections/collection_fixture.h"

namespace varlo {
namespace {

namespace fs = std::filesystem;
using namespace test;
using Entries = std::vector<std::string>;
using Levels = std::vector<CollectionMenuLevel>;
constexpr auto kNone = CollectionMenuLevel::None;
constexpr auto kOpen = CollectionMenuLevel::Open;
constexpr auto kChanged = CollectionMenuLevel::Changed;

// Closed means that the entries and the file name are gone as well, so nothing of the last
// collection can show up in the next.
void ExpectNothingOpen(const Collection& collection) {
  EXPECT_FALSE(collection.IsOpen());
  EXPECT_FALSE(collection.IsChanged());
  EXPECT_EQ(collection.MenuLevel(), kNone);
  EXPECT_TRUE(collection.Entries().empty());
  EXPECT_EQ(collection.FileName(), "");
}

// The changed flag and the level are passed separately because they can disagree: a new collection
// has unsaved changes but stands at level Open.
void ExpectOpen(const Collection& collection, bool changed, CollectionMenuLevel level) {
  EXPECT_TRUE(collection.IsOpen());
  EXPECT_EQ(collection.IsChanged(), changed);
  EXPECT_EQ(collection.MenuLevel(), level);
}

// Open, choosing the file `liste` of the bench's folder, which holds `bytes`;
// the editor that follows ends as `editor` says.
void OpenListe(CollectionFixture& b, const std::string& bytes, EditorScript editor) {
  WriteFileBytes(b.folder / b.Named("liste"), bytes);
  // The dialog and the editor both ask during the one call to Open, so both answers must be in
  // place before it.
  b.prompts.openChoices.push_back(b.File(b.Named("liste")));
  b.prompts.editors.push_back(std::move(editor));
  b.collection.Open(b.prompts, "/programme/");
}

TEST(CollectionNew, AnAcceptedEditOpensTheCollectionChangedButAtLevelOpen) {
  ForEachKind([](CollectionFixture& b) {
    b.prompts.editors.push_back(AddAndEnd({"roi", "  de la "}));
    b.collection.New(b.prompts);
    EXPECT_EQ(b.prompts.editorKinds, std::vector<CollectionKind>{b.kind.kind});
    // The inner braces are one empty list: the editor was shown once, with no entries.
    EXPECT_EQ(b.prompts.editorLists, std::vector<Entries>{{}});
    EXPECT_TRUE(b.collection.IsOpen());
    EXPECT_TRUE(b.collection.IsChanged());
    EXPECT_EQ(b.collection.MenuLevel(), kOpen) << "a new collection is first saved with Save as";
    // The added "  de la " ends up without its outer spaces and sorted before "roi".
    EXPECT_EQ(b.collection.Entries(), (Entries{"de la", "roi"}));
    EXPECT_EQ(b.collection.FileName(), "");
    // New first closes what was there (None), the accepted edit then sets Changed, and New ends by
    // setting Open. Observers see all three steps, so the last one counts.
    EXPECT_EQ(b.recorder.levels, (Levels{kNone, kChanged, kOpen}));
    EXPECT_TRUE(b.prompts.questions.empty());
  });
}

// It takes an accepted change to open a new collection. OK without a change is not enough, and an
// entry added before Cancel is lost.
TEST(CollectionNew, AnEditEndedWithoutAnAcceptedChangeLeavesNothingOpen) {
  const std::vector<EditorScript> endings = {EndEditor(EditorResult::Ok), EndEditor(EditorResult::Cancel),
                                             AddAndEnd({"roi"}, EditorResult::Cancel)};
  for (const EditorScript& ending : endings) {
    ForEachKind([&](CollectionFixture& b) {
      b.prompts.editors.push_back(ending);
      b.collection.New(b.prompts);
      ExpectNothingOpen(b.collection);
    });
  }
}

TEST(CollectionNew, SaveInTheEditorProposesAnEmptyNameAndCancellingKeepsTheNewCollection) {
  ForEachKind([](CollectionFixture& b) {
    b.prompts.editors.push_back(AddAndEnd({"roi"}, EditorResult::Save));
    // No value stands for a cancelled file dialog. The editor's Save had already accepted the
    // entry, so cancelling here gives up the writing and not the edit.
    b.prompts.saveChoices.push_back(std::nullopt);
    b.collection.New(b.prompts);
    ASSERT_EQ(b.prompts.saveDialogs.size(), 1u);
    EXPECT_EQ(b.prompts.saveDialogs[0].fileName, "");
    EXPECT_EQ(b.prompts.saveDialogs[0].filter, b.kind.filter);
    EXPECT_EQ(b.prompts.saveDialogs[0].defaultExtension, b.kind.extension);
    ExpectOpen(b.collection, true, kOpen);
    EXPECT_EQ(b.collection.Entries(), Entries{"roi"});
  });
}

TEST(CollectionNew, SaveInTheEditorWritesTheNewCollection) {
  ForEachKind([](CollectionFixture& b) {
    b.prompts.editors.push_back(AddAndEnd({"roi", "de la"}, EditorResult::Save));
    // The name is chosen without an extension, and the collection adds its own before writing.
    b.prompts.saveChoices.push_back(b.File("liste"));
    b.collection.New(b.prompts);
    const std::string saved = b.File("liste." + b.kind.extension);
    EXPECT_EQ(ReadFileBytes(saved), "de la\r\nroi\r\n");
    EXPECT_EQ(b.collection.FileName(), saved);
    ExpectOpen(b.collection, false, kOpen);
  });
}

// Cancelling the editor keeps the file open with its entries as read. The sorted order is made for
// the editor's list and reaches the entries through an accepted change.
TEST(CollectionOpen, ShowsTheDialogInTheProgramFolderReadsTheFileAndShowsTheEditor) {
  ForEachKind([](CollectionFixture& b) {
    OpenListe(b, "roi\r\nde la\r\n", EndEditor(EditorResult::Cancel));
    ASSERT_EQ(b.prompts.openDialogs.size(), 1u);
    EXPECT_EQ(b.prompts.openDialogs[0].filter, b.kind.filter);
    EXPECT_EQ(b.prompts.openDialogs[0].defaultExtension, b.kind.extension);
    EXPECT_EQ(b.prompts.openDialogs[0].folder, "/programme/");
    EXPECT_EQ(b.prompts.openDialogs[0].fileName, "");
    EXPECT_EQ(b.prompts.editorLists, (std::vector<Entries>{{"de la", "roi"}})) << "the editor's list is sorted";
    EXPECT_EQ(b.collection.Entries(), (Entries{"roi", "de la"})) << "the entries keep the file's order";
    EXPECT_EQ(b.collection.FileName(), b.File(b.Named("liste")));
    ExpectOpen(b.collection, false, kOpen);
  });
}

TEST(CollectionOpen, AnEditAcceptedAtOnceTakesTheEditorsOrder) {
  ForEachKind([](CollectionFixture& b) {
    OpenListe(b, "roi\r\nde la\r\n", AddAndEnd({"reine"}));
    EXPECT_EQ(b.collection.Entries(), (Entries{"de la", "reine", "roi"}));
    ExpectOpen(b.collection, true, kChanged);
    // None comes from closing the old state, Open from reading the file, and Changed from the edit
    // accepted right after it.
    EXPECT_EQ(b.recorder.levels, (Levels{kNone, kOpen, kChanged}));
  });
}

// The old collection is closed before the dialog appears, so cancelling the dialog does not bring
// it back. It has no changes, so no question is asked.
TEST(CollectionOpen, CancellingTheDialogLeavesNothingOpen) {
  ForEachKind([](CollectionFixture& b) {
    b.LoadFile("ancienne", "roi\r\n");
    b.prompts.openChoices.push_back(std::nullopt);
    b.collection.Open(b.prompts, "/programme/");
    ExpectNothingOpen(b.collection);
    EXPECT_TRUE(b.prompts.editorKinds.empty());
  });
}

TEST(CollectionOpen, AFileThatCannotBeReadIsNamedInAWarningAndLeavesNothingOpen) {
  ForEachKind([](CollectionFixture& b) {
    const std::string missing = b.File("absente." + b.kind.extension);
    b.prompts.openChoices.push_back(missing);
    b.collection.Open(b.prompts, "/programme/");
    // The warning gives the full path as it was chosen, on a line of its own.
    EXPECT_EQ(b.prompts.warnings, std::vector<std::string>{"Impossible de lire le fichier :\n" + missing});
    ExpectNothingOpen(b.collection);
    EXPECT_TRUE(b.prompts.editorKinds.empty()) << "the editor does not follow";
  });
}

// Runs each command twice on the same changed collection: first the question is cancelled and
// nothing may happen, then it is answered with No and the command goes on.
TEST(CollectionNewAndOpen, AChangedCollectionIsOfferedForSavingFirst) {
  struct Command {
    const char* name;
    std::function<void(CollectionFixture&)> run;
    std::function<std::size_t(const CollectionFixture&)> dialogsShown;  // editor or open dialog
  };
  // Each command is paired with the record of the dialog that it shows first, so one loop can tell
  // whether the command went past the question.
  const Command commands[] = {
      {"new", [](CollectionFixture& b) { b.collection.New(b.prompts); },
       [](const CollectionFixture& b) { return b.prompts.editorKinds.size(); }},
      {"open", [](CollectionFixture& b) { b.collection.Open(b.prompts, "/programme/"); },
       [](const CollectionFixture& b) { return b.prompts.openDialogs.size(); }},
  };
  for (const Command& command : commands) {
    SCOPED_TRACE(command.name);
    ForEachKind([&](CollectionFixture& b) {
      b.LoadAndChange(b.Named("ancienne"), "roi\r\n", "reine");
      b.prompts.answers.push_back(PromptAnswer::Cancel);
      command.run(b);
      EXPECT_EQ(b.prompts.questions.size(), 1u);
      EXPECT_EQ(command.dialogsShown(b), 0u) << "a cancelled close stops the command";
      EXPECT_EQ(b.collection.Entries(), (Entries{"reine", "roi"}));
      ExpectOpen(b.collection, true, kChanged);

      b.prompts.answers.push_back(PromptAnswer::No);
      // New takes the editor's ending and Open the file choice. Both are queued because the loop
      // body serves either command.
      b.prompts.editors.push_back(EndEditor(EditorResult::Cancel));
      b.prompts.openChoices.push_back(std::nullopt);
      command.run(b);
      EXPECT_EQ(command.dialogsShown(b), 1u);
      ExpectNothingOpen(b.collection);
      // Answering No drops "reine", which was never written to the file.
      EXPECT_EQ(ReadFileBytes(b.folder / b.Named("ancienne")), "roi\r\n");
      // The command that did not use it leaves one answer of the script.
      b.prompts.editors.clear();
      b.prompts.openChoices.clear();
    });
  }
}

// One answer to the question and what must follow. `saveChoices` holds the results of the save
// dialog, with no value for a cancelled one; it is empty where no dialog is due. `closed` is what
// Close returns, and `fileAfter` is the content of the file that was loaded.
struct CloseCase {
  const char* name;
  PromptAnswer answer;
  std::vector<std::optional<std::string>> saveChoices;  // file names in the bench's folder
  bool closed;
  std::string fileAfter;
};

// Closing goes through with No, or with Yes and a save that succeeds. In the last case "liste"
// gets the kind's extension and so names the loaded file itself, which then holds "reine" and
// "roi".
TEST(CollectionClose, AChangedCollectionFollowsTheAnswerToTheQuestion) {
  const CloseCase cases[] = {
      {"cancel", PromptAnswer::Cancel, {}, false, "roi\r\n"},
      {"no", PromptAnswer::No, {}, true, "roi\r\n"},
      {"yes, save dialog cancelled", PromptAnswer::Yes, {std::nullopt}, false, "roi\r\n"},
      {"yes, saved", PromptAnswer::Yes, {"liste"}, true, "reine\r\nroi\r\n"},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.name);
    ForEachKind([&](CollectionFixture& b) {
      b.LoadAndChange(b.Named("liste"), "roi\r\n", "reine");
      b.prompts.answers.push_back(c.answer);
      for (const auto& choice : c.saveChoices) {
        // Puts a name into the bench's folder but passes a cancelled dialog on as it is.
        b.prompts.saveChoices.push_back(choice ? std::optional(b.File(*choice)) : std::nullopt);
      }
      EXPECT_EQ(b.collection.Close(b.prompts), c.closed);
      ASSERT_EQ(b.prompts.questions.size(), 1u);
      EXPECT_EQ(b.prompts.questions[0].title, b.kind.title);
      EXPECT_EQ(b.prompts.questions[0].text, b.kind.question);
      if (c.closed) {
        ExpectNothingOpen(b.collection);
      } else {
        EXPECT_TRUE(b.collection.IsChanged());
        EXPECT_EQ(b.collection.MenuLevel(), kChanged);
        EXPECT_EQ(b.collection.Entries(), (Entries{"reine", "roi"}));
      }
      EXPECT_EQ(ReadFileBytes(b.folder / b.Named("liste")), c.fileAfter);
    });
  }
}

// The folder "absent" does not exist, so the write fails. Close must then return false and keep
// the changes, or the edit would be lost with the failed save.
TEST(CollectionClose, ASaveThatFailsMakesTheCloseFail) {
  ForEachKind([](CollectionFixture& b) {
    b.LoadAndChange(b.Named("liste"), "roi\r\n", "reine");
    b.prompts.answers.push_back(PromptAnswer::Yes);
    b.prompts.saveChoices.push_back(b.File("absent/liste"));
    EXPECT_FALSE(b.collection.Close(b.prompts));
    EXPECT_EQ(b.prompts.warnings.size(), 1u);
    EXPECT_TRUE(b.collection.IsChanged());
  });
}

TEST(CollectionClose, AnUnchangedCollectionClosesWithoutAQuestion) {
  ForEachKind([](CollectionFixture& b) {
    b.LoadFile(b.Named("liste"), "roi\r\n");
    EXPECT_TRUE(b.collection.Close(b.prompts));
    ExpectNothingOpen(b.collection);
    // Loading cleared the recorder, so this one level comes from Close.
    EXPECT_EQ(b.recorder.levels, Levels{kNone});
  });
}

// The single question is the one Close asked. After No the collection is closed and has no changes
// left, so neither New nor Open has anything to ask about.
TEST(CollectionClose, AfterAnsweringNoTheNextNewOrOpenAsksNothing) {
  ForEachKind([](CollectionFixture& b) {
    b.LoadAndChange(b.Named("liste"), "roi\r\n", "reine");
    b.prompts.answers.push_back(PromptAnswer::No);
    ASSERT_TRUE(b.collection.Close(b.prompts));
    b.prompts.editors.push_back(EndEditor(EditorResult::Cancel));
    b.collection.New(b.prompts);
    b.prompts.openChoices.push_back(std::nullopt);
    b.collection.Open(b.prompts, "/programme/");
    EXPECT_EQ(b.prompts.questions.size(), 1u);
  });
}

TEST(CollectionClose, TheQuestionIsTranslatedButNotItsTitle) {
  ForEachKind([](CollectionFixture& b) {
    // The original question is the key under which its translation is found. The table is filled
    // after the collection was made, so the text must be looked up when the question is asked.
    b.language.SetMessage(b.kind.question, "It has changed. Save it?");
    b.LoadAndChange(b.Named("liste"), "roi\r\n", "reine");
    b.prompts.answers.push_back(PromptAnswer::Cancel);
    EXPECT_FALSE(b.collection.Close(b.prompts));
    ASSERT_EQ(b.prompts.questions.size(), 1u);
    EXPECT_EQ(b.prompts.questions[0].title, b.kind.title);
    EXPECT_EQ(b.prompts.questions[0].text, "It has changed. Save it?");
  });
}

// The editor sorts its list, yet without a change that order must not replace the order of the
// file. Observers are told nothing either.
TEST(CollectionEdit, AnOkWithoutChangeKeepsEverythingAsItWas) {
  ForEachKind([](CollectionFixture& b) {
    b.LoadFile(b.Named("liste"), "roi\r\nde la\r\n");
    b.prompts.editors.push_back(EndEditor(EditorResult::Ok));
    EXPECT_FALSE(b.collection.Edit(b.prompts));
    EXPECT_EQ(b.collection.Entries(), (Entries{"roi", "de la"}));
    EXPECT_FALSE(b.collection.IsChanged());
    EXPECT_EQ(b.collection.MenuLevel(), kOpen);
    EXPECT_TRUE(b.recorder.levels.empty());
  });
}

TEST(CollectionEdit, NothingOpenShowsNoEditor) {
  ForEachKind([](CollectionFixture& b) {
    EXPECT_FALSE(b.collection.Edit(b.prompts));
    ExpectNothingOpen(b.collection);
  });
}

// The editor's Save still goes through the file dialog, which proposes the current name. The
// levels show the order: the edit is accepted first (Changed), then the successful save returns to
// Open.
TEST(CollectionEdit, TheEditorsSaveAcceptsAndSavesUnderTheFileName) {
  ForEachKind([](CollectionFixture& b) {
    b.LoadFile(b.Named("liste"), "roi\r\n");
    b.prompts.editors.push_back(AddAndEnd({"reine"}, EditorResult::Save));
    b.prompts.saveChoices.push_back(b.File(b.Named("liste")));
    EXPECT_TRUE(b.collection.Edit(b.prompts));
    ASSERT_EQ(b.prompts.saveDialogs.size(), 1u);
    EXPECT_EQ(b.prompts.saveDialogs[0].fileName, b.File(b.Named("liste")));
    EXPECT_EQ(ReadFileBytes(b.folder / b.Named("liste")), "reine\r\nroi\r\n");
    EXPECT_FALSE(b.collection.IsChanged());
    EXPECT_EQ(b.recorder.levels, (Levels{kChanged, kOpen}));
  });
}

TEST(CollectionSave, SaveProposesTheFileNameAndSaveAsNoName) {
  ForEachKind([](CollectionFixture& b) {
    b.LoadAndChange(b.Named("liste"), "roi\r\n", "reine");
    // One cancelled dialog for Save and one for SaveAs. Cancelling returns false and leaves the
    // collection changed.
    b.prompts.saveChoices = {std::nullopt, std::nullopt};
    EXPECT_FALSE(b.collection.Save(b.prompts));
    EXPECT_FALSE(b.collection.SaveAs(b.prompts));
    ASSERT_EQ(b.prompts.saveDialogs.size(), 2u);
    EXPECT_EQ(b.prompts.saveDialogs[0].fileName, b.File(b.Named("liste")));
    EXPECT_EQ(b.prompts.saveDialogs[1].fileName, "");
    EXPECT_TRUE(b.collection.IsChanged());
    EXPECT_EQ(b.collection.MenuLevel(), kChanged);
  });
}

// The file has a bare line feed and no break at its end; the copy has CR LF after both entries, in
// the same order. Observers are told Open again although the level was Open before.
TEST(CollectionSave, SaveAsOfAnUnchangedCollectionWritesIt) {
  ForEachKind([](CollectionFixture& b) {
    b.LoadFile(b.Named("liste"), "roi\nde la");
    b.prompts.saveChoices.push_back(b.File("copie." + b.kind.extension));
    EXPECT_TRUE(b.collection.SaveAs(b.prompts));
    EXPECT_EQ(ReadFileBytes(b.folder / ("copie." + b.kind.extension)), "roi\r\nde la\r\n");
    EXPECT_EQ(b.collection.FileName(), b.File("copie." + b.kind.extension));
    EXPECT_EQ(b.recorder.levels, Levels{kOpen});
  });
}

TEST(CollectionSave, ANameChosenWithoutExtensionGetsTheCollectionsOwn) {
  ForEachKind([](CollectionFixture& b) {
    const std::string ext = b.kind.extension;
    // The dot in this folder's name must not pass for an extension: "v1.2/liste" still gets one.
    // The folder has to exist, or the write would fail.
    fs::create_directory(b.folder / "v1.2");
    struct Case {
      std::string chosen;
      std::string saved;
    };
    const Case cases[] = {
        {"liste", "liste." + ext},
        {"liste." + ext, "liste." + ext},
        {"liste.txt", "liste.txt"},
        {"v1.2/liste", "v1.2/liste." + ext},
    };
    b.LoadFile("ancienne", "roi\r\n");
    // The same collection is saved under one name after another, and its file name follows each
    // time.
    for (const Case& c : cases) {
      b.prompts.saveChoices.push_back(b.File(c.chosen));
      EXPECT_TRUE(b.collection.SaveAs(b.prompts));
      EXPECT_EQ(b.collection.FileName(), b.File(c.saved));
      EXPECT_EQ(ReadFileBytes(b.folder / c.saved), "roi\r\n") << c.chosen;
    }
  });
}

TEST(CollectionSave, AFileThatCannotBeWrittenIsNamedInAWarningAndTheOldFileStays) {
  ForEachKind([](CollectionFixture& b) {
    // At the longest name the folder allows, no temporary file fits beside it.
    const auto longest = static_cast<std::size_t>(pathconf(b.folder.c_str(), _PC_NAME_MAX));
    // One character is left for the dot. With a limit of 255 and the extension "the", that is 251
    // letters and ".the", 255 in all, so the file itself can be made and loaded.
    const std::string name = std::string(longest - b.kind.extension.size() - 1, 'a') + "." + b.kind.extension;
    b.LoadAndChange(name, "roi\r\n", "reine");
    b.prompts.saveChoices.push_back(b.File(name));
    EXPECT_FALSE(b.collection.Save(b.prompts));
    EXPECT_EQ(b.prompts.warnings, std::vector<std::string>{"Impossible d'\xE9"
                                                           "crire le fichier :\n" +
                                                           b.File(name)});
    EXPECT_EQ(ReadFileBytes(b.folder / name), "roi\r\n");
    EXPECT_TRUE(b.collection.IsChanged());
    EXPECT_EQ(b.collection.MenuLevel(), kChanged);
    EXPECT_EQ(b.collection.Entries(), (Entries{"reine", "roi"}));
  });
}

// The chosen name stays as the file name although nothing was written under it. Code that reads
// the name after a save must not take it as proof that the file exists.
TEST(CollectionSave, AFailedSaveKeepsTheChosenName) {
  ForEachKind([](CollectionFixture& b) {
    b.LoadAndChange(b.Named("liste"), "roi\r\n", "reine");
    const std::string chosen = b.File("absent/autre." + b.kind.extension);
    b.prompts.saveChoices.push_back(chosen);
    EXPECT_FALSE(b.collection.SaveAs(b.prompts));
    EXPECT_EQ(b.collection.FileName(), chosen);
    EXPECT_EQ(b.prompts.warnings.size(), 1u);
  });
}

TEST(CollectionSave, NothingOpenHasNothingToSave) {
  ForEachKind([](CollectionFixture& b) {
    EXPECT_FALSE(b.collection.Save(b.prompts));
    EXPECT_FALSE(b.collection.SaveAs(b.prompts));
    EXPECT_TRUE(b.prompts.saveDialogs.empty());
  });
}

// Load replaces a changed collection without a question, as it is given no prompts to ask with; a
// caller that wants the changes kept must close the collection first. Observers are told Open
// once, with no None before it.
TEST(CollectionLoad, AFileReadsAsAFreshlyOpenedCollection) {
  ForEachKind([](CollectionFixture& b) {
    b.LoadAndChange("ancienne", "roi\r\n", "reine");
    WriteFileBytes(b.folder / b.Named("liste"), "un\r\n\r\ndeux");
    EXPECT_TRUE(b.collection.Load(b.File(b.Named("liste"))));
    EXPECT_EQ(b.collection.Entries(), (Entries{"un", "", "deux"}));
    EXPECT_EQ(b.collection.FileName(), b.File(b.Named("liste")));
    EXPECT_TRUE(b.collection.IsOpen());
    EXPECT_FALSE(b.collection.IsChanged());
    EXPECT_EQ(b.recorder.levels, Levels{kOpen});
  });
}

// The file has to be read before the present state is touched, since a failed Load must keep the
// entries, the name and the unsaved change, and tell observers nothing.
TEST(CollectionLoad, AFileThatCannotBeReadChangesNothing) {
  ForEachKind([](CollectionFixture& b) {
    b.LoadAndChange(b.Named("liste"), "roi\r\n", "reine");
    EXPECT_FALSE(b.collection.Load(b.File("absente")));
    EXPECT_EQ(b.collection.Entries(), (Entries{"reine", "roi"}));
    EXPECT_EQ(b.collection.FileName(), b.File(b.Named("liste")));
    EXPECT_TRUE(b.collection.IsChanged());
    EXPECT_TRUE(b.recorder.levels.empty());
  });
}

// Each main window watches the one corpus and follows its menu level.
class Window final : public CollectionObserver {
 public:
  // Watching starts here, but the menu keeps its closed state until the corpus next sets its
  // level. The tests therefore make their windows before they open the corpus.
  explicit Window(Collection& corpus, bool hasDocument = false) : corpus_(corpus), hasDocument_(hasDocument) {
    corpus_.AddObserver(*this);
  }
  // The corpus would otherwise go on calling a window that no longer exists. The corpus must
  // outlive its windows for this call to be valid.
  ~Window() override { corpus_.RemoveObserver(*this); }
  // A copy would not be registered with the corpus, so copying is ruled out.
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void MenuLevelSet(const Collection& corpus) override {
    menu = MenuStateFor(corpus.MenuLevel());
    findEnabled = SearchCommandsEnabled(hasDocument_, corpus.IsOpen());
    ++told;
    // Runs last, so the window's own state and count are up to date before the callback closes or
    // removes windows.
    if (onTold) onTold();
  }

  CollectionMenuState menu = MenuStateFor(CollectionMenuLevel::None);
  bool findEnabled = false;
  int told = 0;
  std::function<void()> onTold;

 private:
  Collection& corpus_;
  bool hasDocument_;
};

// Holds one corpus for the windows that a test makes as local variables; those are destroyed
// before the members, so they can still unregister from it.
class CorpusWindows : public ::testing::Test {
 protected:
  CorpusWindows() { WriteFileBytes(folder_.Path() / "corpus.cor", "/docs/acte.rtf\r\n"); }
  [[nodiscard]] std::string CorpusFile() const { return (folder_.Path() / "corpus.cor").string(); }

  TempFolder folder_;
  LanguageTables language_;
  // Declared after the language tables because it is built from them and looks its texts up there.
  Collection corpus_{CollectionKind::Corpus, language_};
};

// Both windows must show the corpus as changed, though the prompts belong to one of them. After
// the close, the first loses its search commands and the second keeps them.
TEST_F(CorpusWindows, EveryWindowFollowsTheCorpusOpenedInAnyOfThem) {
  Window first(corpus_);
  Window second(corpus_, true);

  ScriptedPrompts prompts;  // the first window's
  prompts.openChoices.push_back(CorpusFile());
  prompts.editors.push_back(AddAndEnd({"/docs/lettre.rtf"}));
  corpus_.Open(prompts, "/programme/");
  for (const Window* window : {&first, &second}) {
    EXPECT_EQ(window->menu, MenuStateFor(kChanged));
    EXPECT_TRUE(window->findEnabled);
  }
  EXPECT_EQ(corpus_.Entries(), (Entries{"/docs/acte.rtf", "/docs/lettre.rtf"}));

  // Another window's prompts answer the close: the prompts come with each call and are not tied to
  // the window that opened the corpus.
  ScriptedPrompts secondPrompts;
  secondPrompts.answers.push_back(PromptAnswer::No);
  ASSERT_TRUE(corpus_.Close(secondPrompts));
  EXPECT_EQ(first.menu, MenuStateFor(kNone));
  EXPECT_FALSE(first.findEnabled);
  EXPECT_TRUE(second.findEnabled) << "the second window has a document of its own";
}

// Windows are told in the order they were added, so `closing` is told before `leaving`. The corpus
// must cope with observers that go away while it is still telling them, both the one being told
// and the one that is next.
TEST_F(CorpusWindows, AClosedWindowIsToldNothingMore) {
  Window staying(corpus_);
  auto closing = std::make_unique<Window>(corpus_);
  auto leaving = std::make_unique<Window>(corpus_);
  // A window that, when told, closes the one told after it and stops
  // watching.
  closing->onTold = [&] {
    // Destroying the window unregisters it in the middle of the round, so the corpus must not call
    // it afterwards.
    leaving.reset();
    // `closing` itself lives on, and its destructor removes it a second time at the end of the
    // test. RemoveObserver must therefore accept an observer that is no longer registered.
    corpus_.RemoveObserver(*closing);
  };
  ASSERT_TRUE(corpus_.Load(CorpusFile()));
  EXPECT_EQ(leaving, nullptr);
  EXPECT_EQ(closing->told, 1);
  ASSERT_TRUE(corpus_.Load(CorpusFile()));
  EXPECT_EQ(closing->told, 1);
  // `staying` was told by both loads, so the removals during the first one did not disturb the
  // other observers.
  EXPECT_EQ(staying.told, 2);
}

}  // namespace
}  // namespace varlo
