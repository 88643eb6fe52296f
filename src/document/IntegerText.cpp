/*
 * Reads integer text in two steps. SplitIntegerText skips leading blanks and takes off one sign
 * and a "$", then ParseInteger checks each remaining digit and the 32-bit range.
 * NotAnIntegerMessage gives the error text for a caller that got nullopt.
 */
#include "document/IntegerText.h"

#include "document/Cp932Codec.h"

namespace zt {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<IntegerText> SplitIntegerText(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  IntegerText split;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) split.negative = text[pos++] == '-';
  split.hex = pos < text.size() && text[pos] == '$';
  if (split.hex) ++pos;
  // Empty text, blanks only, or a lone sign or "$" have no digits and give nullopt. Trailing
  // blanks stay in `digits`, so "12 " later fails as a non-digit.
  if (pos == text.size()) return std::nullopt;
  split.digits = text.substr(pos);
  return split;
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
  const std::optional<IntegerText> split = SplitIntegerText(text);
  if (!split) return std::nullopt;
  const auto [negative, hex, digits] = *split;

  // Hexadecimal may fill all 32 bits. Negative decimal may reach one more than positive, so
  // "-2147483648" is accepted and "2147483648" is not.
  const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
  std::uint64_t value = 0;
  for (const char c : digits) {
    const int digit = hex ? HexDigitValue(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
    if (digit < 0) return std::nullopt;
    value = value * (hex ? 16u : 10u) + static_cast<std::uint64_t>(digit);
    // Checking after each digit keeps `value` at most limit * 16 + 15, far inside 64 bits, so long
    // digit strings cannot overflow before being rejected.
    if (value > limit) return std::nullopt;
  }
  // Hexadecimal text gives the 32-bit pattern it spells, so "$FFFFFFFF" is -1.
  auto result = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  // Negating in unsigned arithmetic avoids signed overflow. For "-2147483648", 0x80000000 becomes
  // 0u - 0x80000000 = 0x80000000, which is INT32_MIN. A sign also applies to hexadecimal, so "-$1"
  // gives -1.
  if (negative) result = static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(result));
  return result;
}

std::string NotAnIntegerMessage(std::string_view text) {
  std::string message = "'";
  message += Utf8FromShiftJis(text);
  message += "' は整数ではありません";
  return message;
}

} // namespace zt
