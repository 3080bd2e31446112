#include "base/file_owner.h"

#if defined(__unix__) || defined(__APPLE__)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace varlo {

void CopyOwner([[maybe_unused]] const std::filesystem::path& from, [[maybe_unused]] const std::filesystem::path& to) {
#if defined(__unix__) || defined(__APPLE__)
  struct stat old {};
  if (::stat(from.c_str(), &old) != 0) return;
  // Refused changes are not errors: the file keeps the process's own owner,
  // as any new file would.
  if (::chown(to.c_str(), old.st_uid, old.st_gid) != 0) {
    [[maybe_unused]] const int groupOnly = ::chown(to.c_str(), static_cast<uid_t>(-1), old.st_gid);
  }
#endif
}

}  // namespace varlo
