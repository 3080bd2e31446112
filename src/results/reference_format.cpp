#include "results/reference_format.h"

#include <cstdio>

namespace varlo {

namespace {

// `number` as "%04d" writes it.
void AppendFourDigits(std::string& out, int number) {
  if (number < 0) {
    char buffer[16];
    const int length = std::snprintf(buffer, sizeof buffer, "%04d", number);
    out.append(buffer, static_cast<std::size_t>(length));
    return;
  }
  char digits[10];
  int n = 0;
  auto rest = static_cast<unsigned>(number);
  do {
    digits[n++] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  for (int pad = n; pad < 4; ++pad) out += '0';
  while (n > 0) out += digits[--n];
}

}  // namespace

void AppendReference(std::string& out, int page, int folio, int side) {
  out += 'p';
  AppendFourDigits(out, page);
  out += "\tf";
  AppendFourDigits(out, folio);
  out += side == 0 ? 'R' : 'V';
}

std::string FormatReference(int page, int folio, int side) {
  std::string reference;
  AppendReference(reference, page, folio, side);
  return reference;
}

}  // namespace varlo
