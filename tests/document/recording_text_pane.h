// A text pane that records what a document asks of it, one line per call,
// with the document's busy flag at the time of the call.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/rtf_document.h"
#include "document/text_pane.h"

namespace varlo::test {

class RecordingTextPane : public TextPane {
 public:
  explicit RecordingTextPane(const cRtf* owner = nullptr) : owner_(owner) {}

  void SetPlainText(std::string_view text) override { Record("text " + std::string(text)); }
  void Clear() override { Record("clear"); }
  void AppendLine(std::string_view text) override { Record("line " + std::string(text)); }
  void SetVisible(bool visible) override { Record(visible ? "show" : "hide"); }
  void ColourAll(TextColour colour) override { Record(colour == TextColour::Black ? "all black" : "all red"); }
  void ColourRange(int start, int length, TextColour) override {
    Record("colour " + std::to_string(start) + " " + std::to_string(length));
  }
  void Select(int start, int length) override {
    start_ = start;
    length_ = length;
    Record("select " + std::to_string(start) + " " + std::to_string(length));
  }
  [[nodiscard]] int SelectionStart() const override { return start_; }
  [[nodiscard]] int SelectionLength() const override { return length_; }

  std::vector<std::string> calls;
  // One entry per call: whether the owner was busy.
  std::vector<bool> busy;

 private:
  void Record(std::string call) {
    calls.push_back(std::move(call));
    busy.push_back(owner_ != nullptr && owner_->busy);
  }

  const cRtf* owner_;
  int start_ = 0;
  int length_ = 0;
};

}  // namespace varlo::test
