#include "results/reference_format.h"

#include <cstdint>

namespace varlo {

namespace {

// Writes `number` at `at` as "%0*d" writes it with `width` (the sign first,
// then the digits, led by zeros until sign and digits fill the width) and
// returns the end of what it wrote.
char* PutZeroPadded(char* at, int number, int width) {
  char digits[10];
  int n = 0;
  // Through 64 bits, so that the smallest int has its magnitude too.
  auto rest = static_cast<uint64_t>(number < 0 ? -static_cast<int64_t>(number) : number);
  do {
    digits[n++] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  if (number < 0) {
    *at++ = '-';
    --width;
  }
  for (int zeros = width - n; zeros > 0; --zeros) *at++ = '0';
  while (n > 0) *at++ = digits[--n];
  return at;
}

}  // namespace

char* PutReference(char* at, int page, int folio, int side) {
  *at++ = 'p';
  at = PutZeroPadded(at, page, 4);
  *at++ = '\t';
  *at++ = 'f';
  at = PutZeroPadded(at, folio, 4);
  *at++ = side == 0 ? 'R' : 'V';
  return at;
}

void AppendReference(std::string& out, int page, int folio, int side) {
  char reference[kMostReferenceBytes];
  out.append(reference, static_cast<std::size_t>(PutReference(reference, page, folio, side) - reference));
}

std::string FormatReference(int page, int folio, int side) {
  std::string reference;
  AppendReference(reference, page, folio, side);
  return reference;
}

}  // namespace varlo
