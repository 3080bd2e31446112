// Test helpers: a window's main document as the result writer sees it, with
// files that exist only in memory, and targets built by hand.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "document/rtf_document.h"
#include "results/extract_documents.h"
#include "search/targets.h"

namespace varlo {

// A document's text and its marks; a mark's position is a view position.
struct DocumentContent {
  std::string text;
  struct Mark {
    int pos, kind, number, side;
  };
  std::vector<Mark> marks;
};

class FakeDocuments final : public ExtractDocuments {
 public:
  // Files the window can open, by path.
  std::map<std::string, DocumentContent> files;
  // "close" and "open <path>", in the order the writer asked for them.
  std::vector<std::string> calls;

  // Puts `content` into the main document, as the window shows it.
  void Show(const DocumentContent& content) {
    main_.Clear();
    main_.text = content.text;
    for (const auto& m : content.marks) {
      cMark mark;
      mark.pos = m.pos;
      mark.kind = m.kind;
      mark.number = m.number;
      mark.side = m.side;
      main_.marks.push_back(std::move(mark));
    }
    main_.loaded = true;
  }
  [[nodiscard]] bool IsOpen() const { return main_.loaded; }

  [[nodiscard]] std::string_view MainText() const override { return main_.text; }
  [[nodiscard]] MarkPosition PositionInfo(int viewPos) const override { return main_.PositionInfo(viewPos); }
  void CloseDocument() override {
    calls.push_back("close");
    main_.Clear();
  }
  [[nodiscard]] bool OpenDocument(const std::string& path) override {
    calls.push_back("open " + path);
    const auto found = files.find(path);
    if (found == files.end()) return false;
    Show(found->second);
    return true;
  }

 private:
  cRtf main_;
};

// One occurrence: where it was found, the text indices of its word,
// sentence and paragraph, and its own view position and length.
struct Occurrence {
  int page = 0, folio = 0, side = 0;
  int wordStart = 0, wordEnd = 0;
  int sentenceStart = 0, sentenceEnd = 0;
  int paragraphStart = 0, paragraphEnd = 0;
  int start = 0, length = 0;
};

inline cTarget& AddTarget(cTargetList& targets, std::string_view label, std::string_view key,
                          const std::vector<Occurrence>& occurrences) {
  bool created = false;
  cTarget& target = targets.FindOrAdd(label, key, created);
  for (const Occurrence& o : occurrences) {
    cStart start;
    start.page = o.page;
    start.folio = o.folio;
    start.side = o.side;
    start.wordStart = o.wordStart;
    start.wordEnd = o.wordEnd;
    start.sentenceStart = o.sentenceStart;
    start.sentenceEnd = o.sentenceEnd;
    start.paragraphStart = o.paragraphStart;
    start.paragraphEnd = o.paragraphEnd;
    start.start = o.start;
    start.length = o.length;
    target.starts.push_back(start);
  }
  return target;
}

// Shows the targets in the order of `keys` (each key once, labels aside).
inline void ShowInOrder(cTargetList& targets, const std::vector<std::string>& keys) {
  auto rank = [&keys](const cTarget& t) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] == t.key) return i;
    }
    return keys.size();
  };
  targets.Sort([&rank](const cTarget& a, const cTarget& b) { return rank(a) < rank(b); });
}

}  // namespace varlo
