// The owner of a file, carried over to the file that replaces it.
//
// This is the one place the core asks the operating system about owners:
// on POSIX systems the new file takes the old one's user and group where the
// process may set them (a user who is not root may still set the group to
// one of their own); elsewhere it does nothing.
#pragma once

#include <filesystem>

namespace varlo {

void CopyOwner(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace varlo
