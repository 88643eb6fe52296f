/*
 * Splits an address by plain prefix and character searches: the scheme prefix first, then the host
 * part up to the first "/", then a port after the first ":" in that host part. ParseInteger
 * accepts the port text only when all of it is a decimal int.
 */
#include "net/core/UrlParts.h"

#include <charconv>

namespace zt {
namespace {

constexpr std::string_view kHttp = "http://";
constexpr std::string_view kHttps = "https://";

// An optional sign and decimal digits filling the whole text.
bool ParseInteger(std::string_view text, int& value) {
  // from_chars takes no "+", so it is stripped here; a "-" is left to from_chars, so "-5" parses
  // as -5.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "80x" stops at "x" and fails the end check, although from_chars has already stored 80.
  return error == std::errc() && end == text.data() + text.size();
}

} // namespace

UrlParts SplitUrl(std::string_view url) {
  UrlParts parts;
  int defaultPort = 80;
  if (url.starts_with(kHttp)) {
    url.remove_prefix(kHttp.size());
  } else if (url.starts_with(kHttps)) {
    url.remove_prefix(kHttps.size());
    parts.tls = true;
    defaultPort = 443;
  }
  const std::size_t slash = url.find('/');
  const std::string_view hostPart = url.substr(0, slash);
  parts.path = slash == std::string_view::npos ? "/" : std::string(url.substr(slash));
  const std::size_t colon = hostPart.find(':');
  parts.host = std::string(hostPart.substr(0, colon));
  parts.port = defaultPort;
  if (colon != std::string_view::npos && !ParseInteger(hostPart.substr(colon + 1), parts.port))
    parts.port = defaultPort;
  parts.hostHeader = parts.host;
  return parts;
}

} // namespace zt
