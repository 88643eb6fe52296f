/*
 * Converts between script text and numbers. It reads 64-bit integers from decimal or hex text,
 * reads reals from plain digit text, and formats reals to at most 15 significant digits. It turns
 * reals into integers by truncation or by rounding halves to even, and reads the value of a string
 * or character-code token. Every read and every real-to-integer conversion returns nullopt rather
 * than wrapping when the text is no number or the value does not fit.
 */
#include "tools/script/ValueConversion.h"

#include "document/IntegerText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace zt::script {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// 2^63, the first value past the 64-bit range.
constexpr double kIntegerLimit = 9223372036854775808.0;

std::optional<std::int64_t> FitInteger(double whole) {
  // The negated test also refuses NaN, because every comparison with NaN is false; -2^63 fits,
  // 2^63 does not.
  if (!(whole >= -kIntegerLimit && whole < kIntegerLimit)) return std::nullopt;
  return static_cast<std::int64_t>(whole);
}

} // namespace

std::optional<std::int64_t> ReadInteger(std::string_view text) {
  const std::optional<IntegerText> split = SplitIntegerText(text);
  if (!split) return std::nullopt;
  const auto [negative, hex, digits] = *split;

  std::uint64_t magnitude = 0;
  if (hex) {
    // Sixteen hex digits fill 64 bits exactly and are taken as raw bits, so "FFFFFFFFFFFFFFFF"
    // ends as -1 after the final cast.
    if (digits.size() > 16) return std::nullopt;
    for (const char c : digits) {
      const int digit = HexDigitValue(c);
      if (digit < 0) return std::nullopt;
      magnitude = magnitude * 16 + static_cast<std::uint64_t>(digit);
    }
  } else {
    // A negative number may reach 2^63 because -2^63 fits, while a positive one stops at 2^63-1.
    const std::uint64_t limit = negative ? 0x8000000000000000ull : 0x7FFFFFFFFFFFFFFFull;
    for (const char c : digits) {
      if (!IsDigit(c)) return std::nullopt;
      const auto digit = static_cast<std::uint64_t>(c - '0');
      // Checked before multiplying so the value never overflows: with the positive limit and
      // magnitude 922337203685477580, digit 7 gives (limit-7)/10 = 922337203685477580 and passes,
      // while digit 8 gives 922337203685477579 and is refused.
      if (magnitude > (limit - digit) / 10) return std::nullopt;
      magnitude = magnitude * 10 + digit;
    }
  }
  // Unsigned negation, so a magnitude of 2^63 becomes the bit pattern of the smallest int64.
  if (negative) magnitude = 0 - magnitude;
  return static_cast<std::int64_t>(magnitude);
}

std::optional<double> ReadReal(std::string_view text) {
  // Only spaces are trimmed; a tab or other blank makes the text no number.
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && text[first] == ' ') ++first;
  while (last > first && text[last - 1] == ' ') --last;
  std::string_view number = text.substr(first, last - first);

  bool negative = false;
  // The sign is taken off here because from_chars refuses a leading '+'.
  if (!number.empty() && (number[0] == '+' || number[0] == '-')) {
    negative = number[0] == '-';
    number.remove_prefix(1);
  }
  // from_chars would also take "inf" and "nan"; only digits are numbers here.
  std::size_t pos = 0;
  // Digits on both sides of the point are counted together, so "5." and ".5" pass but "." and "e5"
  // do not.
  std::size_t digits = 0;
  while (pos < number.size() && IsDigit(number[pos])) ++pos, ++digits;
  if (pos < number.size() && number[pos] == '.') ++pos;
  while (pos < number.size() && IsDigit(number[pos])) ++pos, ++digits;
  if (digits == 0) return std::nullopt;
  if (pos < number.size() && (number[pos] == 'e' || number[pos] == 'E')) {
    ++pos;
    if (pos < number.size() && (number[pos] == '+' || number[pos] == '-')) ++pos;
    const std::size_t exponentStart = pos;
    while (pos < number.size() && IsDigit(number[pos])) ++pos;
    // An exponent mark with no digits after it, as in "1e" or "1e+", is refused.
    if (pos == exponentStart) return std::nullopt;
  }
  if (pos != number.size()) return std::nullopt;

  // Out of range either way is no number: every reader of reals then takes 0.0,
  // which is also what a too small number would give.
  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return negative ? -value : value;
}

// Output examples: 1234.5 gives "1234.5", 1e20 gives "1E20", 0.00012 gives "0.00012".
std::string FormatReal(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  if (value == 0.0) return "0";

  // d.dddddddddddddde±x: 15 significant digits, rounded.
  char buffer[32];
  // Precision 14 in scientific form means one digit before the point and 14 after, 15 significant
  // digits in all.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = text.find('e');
  const bool negative = text[0] == '-';
  std::string digits;
  // Keeps only the mantissa digits, without sign and point; for 1234.5 the text is
  // "1.23450000000000e+03", so digits become "12345" then "12345" and the exponent is 3.
  for (char c : text.substr(0, e))
    if (IsDigit(c)) digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());

  std::string out = negative ? "-" : "";
  // Very large or very small exponents use E notation with the digits after the first behind a
  // point and no padding of the exponent.
  if (exponent >= 15 || exponent < -4) {
    out += digits[0];
    if (digits.size() > 1) out += "." + digits.substr(1);
    out += "E" + std::to_string(exponent);
  } else if (exponent >= 0) {
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) {
      // All digits lie before the point, so zeros fill the rest: 1.5e14 gives "15" plus 13 zeros.
      out += digits + std::string(integerDigits - digits.size(), '0');
    } else {
      out += digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
    }
  } else {
    // Negative exponent from -1 to -4: exponent -4 with digits "12" gives "0." plus three zeros
    // plus "12".
    out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  return out;
}

std::optional<std::int64_t> TruncToInteger(double value) { return FitInteger(std::trunc(value)); }

std::optional<std::int64_t> RoundToInteger(double value) {
  double rounded = std::round(value); // halves away from zero
  // Exact halves go to the even neighbour: 2.5 gives 2*round(1.25) = 2, 3.5 gives 2*round(1.75) =
  // 4, -2.5 gives -2.
  if (std::fabs(value - std::trunc(value)) == 0.5) rounded = 2.0 * std::round(value / 2.0);
  return FitInteger(rounded);
}

std::string ParseStringLiteral(std::string_view tokenText) {
  // A quoted literal: a single quote token alone gives an empty string, and a doubled quote inside
  // gives one quote, so 'it''s' reads as it's.
  if (!tokenText.empty() && tokenText.front() == '\'' && tokenText.back() == '\'') {
    const std::string_view inner = tokenText.size() >= 2 ? tokenText.substr(1, tokenText.size() - 2) : "";
    std::string value;
    for (std::size_t i = 0; i < inner.size(); ++i) {
      value += inner[i];
      if (inner[i] == '\'' && i + 1 < inner.size() && inner[i + 1] == '\'') ++i;
    }
    return value;
  }
  // A character code: at most three digits; none, or a code of 256 or more, is nothing.
  const auto characterCode = [](std::string_view digits, int base) -> std::string {
    int code = 0;
    std::size_t count = 0;
    // Reads at most three digits and stops at the first non-digit, so #65 gives "A" and #300 gives
    // nothing.
    for (; count < digits.size() && count < 3; ++count) {
      const int digit = base == 16 ? HexDigitValue(digits[count]) : (IsDigit(digits[count]) ? digits[count] - '0' : -1);
      if (digit < 0) break;
      code = code * base + digit;
    }
    if (count == 0 || code >= 256) return {};
    return std::string(1, static_cast<char>(code));
  };
  // "#$" is looked for first because a plain '#' search would also find it and then stop at '$',
  // giving nothing.
  if (const std::size_t hash = tokenText.find("#$"); hash != std::string_view::npos)
    return characterCode(tokenText.substr(hash + 2), 16);
  if (const std::size_t hash = tokenText.find('#'); hash != std::string_view::npos)
    return characterCode(tokenText.substr(hash + 1), 10);
  // Text that is neither quoted nor a character code comes back unchanged.
  return std::string(tokenText);
}

} // namespace zt::script
