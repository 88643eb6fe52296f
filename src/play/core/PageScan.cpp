/*
 * Finds "<param" tags anywhere in the text, ignoring case, and treats each as ending at the next
 * '>'. Within each tag, Attribute uses FindWord to locate NAME and VALUE and read their quoted
 * text. A tag that lacks either attribute is skipped, and the pair is stored in PageValues under
 * the name exactly as written.
 */
#include "play/core/PageScan.h"

#include <string>

namespace zt::play {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The position of `word` (lower case) at or after `from`, ignoring case.
std::size_t FindWord(std::string_view text, std::string_view word, std::size_t from, std::size_t end) {
  // The bound keeps every compared character before `end`. Only the text is lowered, so `word`
  // must already be lower case.
  for (std::size_t i = from; i + word.size() <= end; ++i) {
    std::size_t j = 0;
    while (j < word.size() && Lower(text[i + j]) == word[j]) ++j;
    if (j == word.size()) return i;
  }
  return std::string_view::npos;
}

// The quoted value of the attribute `name` inside text[from, end).
bool Attribute(std::string_view text, std::string_view name, std::size_t from, std::size_t end, std::string& value) {
  std::size_t at = FindWord(text, name, from, end);
  if (at == std::string_view::npos) return false;
  at += name.size();
  while (at < end && (text[at] == ' ' || text[at] == '\t')) ++at;
  // Only spaces and tabs may surround '=', and the value must be in double quotes; anything else
  // means the attribute is not read.
  if (at >= end || text[at] != '=') return false;
  ++at;
  while (at < end && (text[at] == ' ' || text[at] == '\t')) ++at;
  if (at >= end || text[at] != '"') return false;
  const std::size_t close = text.find('"', at + 1);
  // text[end] is the tag's '>', so the closing quote must come before it.
  if (close == std::string_view::npos || close > end) return false;
  value.assign(text.substr(at + 1, close - at - 1));
  return true;
}

} // namespace

PageValues PageValuesFromHtml(std::string_view html) {
  PageValues page;
  std::size_t at = 0;
  while ((at = FindWord(html, "<param", at, html.size())) != std::string_view::npos) {
    const std::size_t end = html.find('>', at);
    if (end == std::string_view::npos) break;
    std::string name;
    std::string value;
    if (Attribute(html, "name", at, end, name) && Attribute(html, "value", at, end, value)) page.Set(name, value);
    // The next search starts at the '>' just found.
    at = end;
  }
  return page;
}

} // namespace zt::play
