/*
 * Looks up a page's values by name. Int parses a decimal value from the text that Text returns,
 * falling back on a missing or bad value.
 */
#include "play/core/PageValues.h"

namespace zt::play {

std::string_view PageValues::Text(std::string_view name) const {
  const auto found = values_.find(name);
  // A missing name gives an empty view. A found one views the stored string and stays valid only
  // until that entry is changed.
  return found == values_.end() ? std::string_view() : std::string_view(found->second);
}

std::int32_t PageValues::Int(std::string_view name, std::int32_t fallback) const {
  std::string_view text = Text(name);
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  bool negative = false;
  // A lone sign with no digits leaves the text empty and so gives the fallback.
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Capping the text at 10 digits keeps the int64 from overflowing. Ten digits can still pass the
  // int32 range, for example "3000000000", which is caught below.
  if (text.empty() || text.size() > 10) return fallback;
  std::int64_t number = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return fallback;
    number = number * 10 + (c - '0');
  }
  if (negative) number = -number;
  if (number < INT32_MIN || number > INT32_MAX) return fallback;
  return static_cast<std::int32_t>(number);
}

} // namespace zt::play
