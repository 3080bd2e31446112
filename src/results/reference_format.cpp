#include "results/reference_format.h"

#include <cstdint>

namespace varlo {

namespace {

// `number` as "%0*d" writes it with `width`: the sign first, then the
// digits, led by zeros until sign and digits fill the width.
void AppendZeroPadded(std::string& out, int number, int width) {
  char digits[10];
  int n = 0;
  // Through 64 bits, so that the smallest int has its magnitude too.
  auto rest = static_cast<uint64_t>(number < 0 ? -static_cast<int64_t>(number) : number);
  do {
    digits[n++] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  if (number < 0) {
    out += '-';
    --width;
  }
  if (n < width) out.append(static_cast<std::size_t>(width - n), '0');
  while (n > 0) out += digits[--n];
}

}  // namespace

void AppendReference(std::string& out, int page, int folio, int side) {
  out += 'p';
  AppendZeroPadded(out, page, 4);
  out += "\tf";
  AppendZeroPadded(out, folio, 4);
  out += side == 0 ? 'R' : 'V';
}

std::string FormatReference(int page, int folio, int side) {
  std::string reference;
  AppendReference(reference, page, folio, side);
  return reference;
}

}  // namespace varlo
