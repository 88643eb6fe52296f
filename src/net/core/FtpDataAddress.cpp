/*
 * Parses the PASV and EPSV replies and formats the PORT and EPRT arguments for FTP data
 * connections. Parsers return nullopt for malformed input.
 */
#include "net/core/FtpDataAddress.h"

#include <algorithm>
#include <vector>

namespace zt {
namespace {

// The runs of decimal digits in the text, each as its value (capped so that
// an absurdly long run cannot overflow).
std::vector<long> NumbersIn(std::string_view text) {
  std::vector<long> numbers;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] < '0' || text[i] > '9') {
      ++i;
      continue;
    }
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
      value = std::min(value * 10 + (text[i] - '0'), 1000000L);
    numbers.push_back(value);
  }
  return numbers;
}

} // namespace

std::optional<FtpHostPort> ParsePasvReply(std::string_view reply) {
  if (reply.size() < 4 || reply.substr(0, 3) != "227") return std::nullopt;
  const std::vector<long> numbers = NumbersIn(reply.substr(4));
  if (numbers.size() < 6) return std::nullopt;
  for (std::size_t i = 0; i < 6; ++i)
    if (numbers[i] > 255) return std::nullopt;
  FtpHostPort result;
  for (std::size_t i = 0; i < 4; ++i) result.host += (i ? "." : "") + std::to_string(numbers[i]);
  result.port = static_cast<std::uint16_t>(numbers[4] * 256 + numbers[5]);
  if (result.port == 0) return std::nullopt;
  return result;
}

std::optional<std::uint16_t> ParseEpsvReply(std::string_view reply) {
  if (reply.size() < 4 || reply.substr(0, 3) != "229") return std::nullopt;
  const std::size_t open = reply.find('(');
  const std::size_t close = reply.find(')', open);
  // The shortest accepted inner text, "|||1|", has five characters, so the parentheses must be at
  // least six apart; this also ensures inner[0..2] exist.
  if (open == std::string_view::npos || close == std::string_view::npos || close - open < 6) return std::nullopt;
  const std::string_view inner = reply.substr(open + 1, close - open - 1);
  const char d = inner[0];
  // "|||port|": three delimiters, the port, one more delimiter.
  if (d < 33 || d > 126 || inner[1] != d || inner[2] != d || inner.back() != d) return std::nullopt;
  const std::string_view digits = inner.substr(3, inner.size() - 4);
  if (digits.empty() || digits.size() > 5) return std::nullopt;
  long port = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    port = port * 10 + (c - '0');
  }
  if (port == 0 || port > 65535) return std::nullopt;
  return static_cast<std::uint16_t>(port);
}

std::optional<std::string> PortArgument(std::string_view ipv4, std::uint16_t port) {
  std::string text;
  int parts = 0;
  // One pass per dot-separated part, including the part after the last dot, so a trailing dot
  // yields an empty part and is refused.
  for (std::size_t start = 0; start <= ipv4.size(); ++parts) {
    std::size_t end = ipv4.find('.', start);
    if (end == std::string_view::npos) end = ipv4.size();
    const std::string_view part = ipv4.substr(start, end - start);
    if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string_view::npos)
      return std::nullopt;
    if (std::stoi(std::string(part)) > 255) return std::nullopt;
    text += std::string(part) + ",";
    start = end + 1;
  }
  if (parts != 4) return std::nullopt;
  // The port is split into a high and a low byte: 5001 gives ",19,137".
  return text + std::to_string(port / 256) + "," + std::to_string(port % 256);
}

std::string EprtArgument(std::string_view address, bool ipv6, std::uint16_t port) {
  return std::string(ipv6 ? "|2|" : "|1|") + std::string(address) + "|" + std::to_string(port) + "|";
}

std::string StripScheme(std::string_view address) {
  const std::size_t scheme = address.find("://");
  return std::string(scheme == std::string_view::npos ? address : address.substr(scheme + 3));
}

} // namespace zt
