#include "orthography/condition.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include "base/byte_classes.h"

namespace varlo {
namespace {

// Numbers are held unsigned so that sums wrap instead of overflowing.
struct Operand {
  bool isString = false;
  std::uint32_t number = 0;
  std::string_view text;
};

int Precedence(char c) {
  switch (c) {
    case '+':
    case '-': return 6;
    case '=':
    case '#': return 5;
    case '&':
    case '|': return 4;
    default: return 0;
  }
}

// Reads and evaluates in one pass; an empty optional means malformed, and
// it travels straight up so that nothing is evaluated after the fault.
class ConditionReader {
 public:
  ConditionReader(std::string_view condition, const char* word, int x, int bound)
      : text_(condition), word_(word), x_(x), bound_(bound) {}

  std::optional<int> Evaluate() {
    std::optional<Operand> value = Expression(0);
    if (!value || pos_ != text_.size() || value->isString) return std::nullopt;
    return static_cast<std::int32_t>(value->number);
  }

 private:
  // An operand followed by operators of at least `minPrecedence`. It stops
  // before a byte that is no operator; the caller decides what may stand there.
  std::optional<Operand> Expression(int minPrecedence) {
    std::optional<Operand> left = ReadOperand();
    while (left && pos_ < text_.size()) {
      const char op = text_[pos_];
      const int precedence = Precedence(op);
      if (precedence == 0 || precedence < minPrecedence) break;
      ++pos_;
      std::optional<Operand> right = Expression(precedence + 1);
      if (!right) return std::nullopt;
      left = Apply(op, *left, *right);
    }
    return left;
  }

  std::optional<Operand> ReadOperand() {
    if (pos_ == text_.size()) return std::nullopt;
    char sign = 0;
    if (text_[pos_] == '+' || text_[pos_] == '-') {
      sign = text_[pos_++];
      if (pos_ == text_.size()) return std::nullopt;
    }
    const char c = text_[pos_];
    if (IsDigit(c)) {
      std::uint32_t number = 0;
      while (pos_ < text_.size() && IsDigit(text_[pos_])) {
        number = number * 10u + static_cast<std::uint32_t>(text_[pos_++] - '0');
      }
      return Number(sign == '-' ? 0u - number : number);
    }
    if (c == 'X' || c == 'x') {
      if (sign == '-') return std::nullopt;
      ++pos_;
      return Number(static_cast<std::uint32_t>(x_));
    }
    if (c == '"' || c == '\'') {
      if (sign != 0) return std::nullopt;
      const std::size_t close = text_.find(c, pos_ + 1);
      if (close == std::string_view::npos) return std::nullopt;
      const std::string_view string = text_.substr(pos_ + 1, close - pos_ - 1);
      pos_ = close + 1;
      return String(string);
    }
    if (c == '(') return Group(sign == '-');
    // An operator where an operand belongs (a second sign included), a
    // ')' with nothing before it, or a byte that is no token.
    return std::nullopt;
  }

  std::optional<Operand> Group(bool negate) {
    if (depth_ == kMaxConditionDepth) return std::nullopt;
    ++depth_;
    ++pos_;
    std::optional<Operand> inner = Expression(0);
    --depth_;
    if (!inner || pos_ == text_.size() || text_[pos_] != ')') return std::nullopt;
    ++pos_;
    if (!negate) return inner;
    if (inner->isString) return std::nullopt;
    return Number(0u - inner->number);
  }

  std::optional<Operand> Apply(char op, const Operand& left, const Operand& right) const {
    if (op == '=' || op == '#') {
      if (left.isString == right.isString) return std::nullopt;
      const Operand& position = left.isString ? right : left;
      const Operand& string = left.isString ? left : right;
      const bool equal = WordEquals(static_cast<std::int32_t>(position.number), string.text);
      return Number((op == '=') == equal ? 1u : 0u);
    }
    if (left.isString || right.isString) return std::nullopt;
    switch (op) {
      case '+': return Number(left.number + right.number);
      case '-': return Number(left.number - right.number);
      case '&': return Number(left.number & right.number);
      default: return Number(left.number | right.number);
    }
  }

  // Outside the word there stands a single blank.
  bool WordEquals(std::int32_t position, std::string_view string) const {
    if (position < 0 || position >= bound_) return string == " ";
    const std::size_t left = static_cast<std::size_t>(bound_ - position);
    return string.size() <= left && std::memcmp(word_ + position, string.data(), string.size()) == 0;
  }

  static Operand Number(std::uint32_t number) { return Operand{false, number, {}}; }
  static Operand String(std::string_view text) { return Operand{true, 0, text}; }

  std::string_view text_;
  const char* word_;
  int x_;
  int bound_;
  std::size_t pos_ = 0;
  int depth_ = 0;
};

}  // namespace

int EvaluateCondition(std::string_view condition, const char* word, int x, int bound) {
  return ConditionReader(condition, word, x, bound).Evaluate().value_or(0);
}

}  // namespace varlo
