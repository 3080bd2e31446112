// Asking the system to back a large buffer by large pages. On a machine
// where the first touch of fresh memory is costly, as in a virtual machine,
// filling 100 MB of small pages takes several times as long as reading the
// same bytes from the page cache; large pages are touched once per 2 MB.
#pragma once

#include <cstddef>

namespace varlo {

// Asks for the whole large pages inside [data, data + size) to be backed by
// large pages; the system may refuse, and nothing changes but the speed.
void AskForLargePages(char* data, std::size_t size);

}  // namespace varlo
