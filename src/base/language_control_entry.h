// A control entry of the language file: the caption, hint and radio-group
// items that a control line gives to one named control or menu item.
//
// A control line reads
//   form:name:"caption":"hint"
// or, for a radio group,
//   form:name:"caption":"hint":"item\r\nitem\r\n"
// where each four-character sequence backslash r backslash n separates two
// items. There is no escape for a double quote. A part the line lacks is
// empty; an empty part is still an entry, which a menu item takes as it is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varlo {

struct ControlEntry {
  std::string caption;
  std::string hint;
  // As written in the line, with its \r\n sequences.
  std::string items;
};

// Reads the entry from the text of a control line that follows its
// "form:name:" key. The caption's opening double quote is passed over; the
// caption runs to the first `":"`, the hint to the next one, the items from
// there on. The last part written ends before the line's last double quote
// (or at the end of a line without one).
[[nodiscard]] ControlEntry ReadControlEntry(std::string_view afterKey);

// The items of a radio group as its list: the text cut at each \r\n
// sequence, a final sequence ending the last item rather than starting an
// empty one. Empty text gives no item.
[[nodiscard]] std::vector<std::string> ControlItems(std::string_view items);

}  // namespace varlo
