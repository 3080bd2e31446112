// A change of one environment variable for the life of the object; the old
// value, or its absence, comes back afterwards.
#pragma once

#include <stdlib.h>

#include <optional>
#include <string>

namespace varlo::test {

class ScopedVariable {
 public:
  // A null `value` unsets the variable.
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    if (value == nullptr) {
      unsetenv(name);
    } else {
      setenv(name, value, 1);
    }
  }
  ~ScopedVariable() {
    if (old_) {
      setenv(name_.c_str(), old_->c_str(), 1);
    } else {
      unsetenv(name_.c_str());
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

}  // namespace varlo::test
