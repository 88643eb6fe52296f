#pragma once
// The PARAM values of a game page, by name, as the player reads them: the
// browser collects them from the page's APPLET element, the desktop builds
// them from the document the page is written from.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace zt::play {

class PageValues {
 public:
  void Set(std::string name, std::string value) { values_[std::move(name)] = std::move(value); }
  bool Has(std::string_view name) const { return values_.find(name) != values_.end(); }
  // The value, or "" when the page does not carry it.
  std::string_view Text(std::string_view name) const;
  // A decimal value (blanks around it and a sign allowed); `fallback` when the
  // page does not carry it or it is no number.
  std::int32_t Int(std::string_view name, std::int32_t fallback) const;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

} // namespace zt::play
