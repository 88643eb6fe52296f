#include "net/core/FtpListing.h"

#include "formats/PathText.h"

#include <array>
#include <charconv>

namespace zt {
namespace {

struct Token {
  std::string_view text;
  std::size_t end; // position after the token in the line
};

std::vector<Token> Tokens(std::string_view line, std::size_t limit) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (tokens.size() < limit) {
    while (i < line.size() && line[i] == ' ') ++i;
    if (i >= line.size()) break;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ') ++i;
    tokens.push_back({line.substr(start, i - start), i});
  }
  return tokens;
}

std::optional<std::uint64_t> Number(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

bool IsMonth(std::string_view text) {
  static constexpr std::array<std::string_view, 12> kMonths = {"jan", "feb", "mar", "apr", "may", "jun",
                                                               "jul", "aug", "sep", "oct", "nov", "dec"};
  const std::string lower = ToLowerAscii(text);
  for (const std::string_view month : kMonths)
    if (lower == month) return true;
  return false;
}

// The name after the token that ends at `end`: the rest of the line past
// the blanks that separate it.
std::string_view RestAfter(std::string_view line, std::size_t end) {
  while (end < line.size() && line[end] == ' ') ++end;
  return line.substr(end);
}

// "drwxr-xr-x 2 owner group 4096 Jan 1 12:00 name": the size stands right
// before the month, which is followed by the day and the time or year. The
// owner and group columns vary in number between servers, so the month is
// looked for rather than counted to.
std::optional<FtpEntry> ParseUnixLine(std::string_view line) {
  const char type = line[0];
  if (std::string_view("-dlcbps").find(type) == std::string_view::npos || line.size() < 10) return std::nullopt;
  const std::vector<Token> tokens = Tokens(line, 12);
  for (std::size_t m = 2; m + 2 < tokens.size(); ++m) {
    if (!IsMonth(tokens[m].text) || !Number(tokens[m + 1].text)) continue;
    const auto size = Number(tokens[m - 1].text);
    if (!size) continue;
    std::string_view name = RestAfter(line, tokens[m + 2].end);
    if (type == 'l') name = name.substr(0, name.find(" -> "));
    if (name.empty()) return std::nullopt;
    FtpEntry entry;
    entry.name = std::string(name);
    entry.size = type == 'd' ? 0 : *size;
    std::uint32_t attributes = type == 'd' ? kFtpDirectory : 0;
    if (line[2] != 'w') attributes |= kFtpReadOnly;
    entry.attributes = attributes == 0 ? kFtpNormal : attributes;
    return entry;
  }
  return std::nullopt;
}

// "01-31-20  09:15PM       <DIR>          name" or "... 1234 name"; some
// servers write the date as "2020-01-31".
std::optional<FtpEntry> ParseDosLine(std::string_view line) {
  const std::vector<Token> tokens = Tokens(line, 3);
  if (tokens.size() < 3 || tokens[0].text.size() < 8 || tokens[0].text.find('-') == std::string_view::npos)
    return std::nullopt;
  if (tokens[1].text.find(':') == std::string_view::npos) return std::nullopt;
  const std::string_view name = RestAfter(line, tokens[2].end);
  if (name.empty()) return std::nullopt;
  FtpEntry entry;
  entry.name = std::string(name);
  if (tokens[2].text == "<DIR>") {
    entry.attributes = kFtpDirectory;
    return entry;
  }
  const auto size = Number(tokens[2].text);
  if (!size) return std::nullopt;
  entry.size = *size;
  return entry;
}

} // namespace

std::optional<FtpEntry> ParseListLine(std::string_view line) {
  if (line.empty()) return std::nullopt;
  if (line[0] >= '0' && line[0] <= '9') return ParseDosLine(line);
  return ParseUnixLine(line);
}

// "type=file;size=1024;modify=20200101120000; name": facts up to the first
// blank, then the name exactly as it stands.
std::optional<FtpEntry> ParseMlsdLine(std::string_view line) {
  const std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos || blank + 1 >= line.size()) return std::nullopt;
  std::string_view facts = line.substr(0, blank);
  FtpEntry entry;
  entry.name = std::string(line.substr(blank + 1));
  std::string type;
  while (!facts.empty()) {
    const std::size_t end = std::min(facts.find(';'), facts.size());
    const std::string_view fact = facts.substr(0, end);
    facts.remove_prefix(std::min(end + 1, facts.size()));
    const std::size_t equals = fact.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string key = ToLowerAscii(fact.substr(0, equals));
    const std::string_view value = fact.substr(equals + 1);
    if (key == "type") type = ToLowerAscii(value);
    else if (key == "size") entry.size = Number(value).value_or(0);
  }
  if (type == "cdir") entry.name = ".";
  if (type == "pdir") entry.name = "..";
  if (type == "dir" || type == "cdir" || type == "pdir") {
    entry.attributes = kFtpDirectory;
    entry.size = 0;
  } else if (type != "file" && !type.starts_with("os.unix=slink")) {
    return std::nullopt; // devices and the like are no files to show
  }
  return entry;
}

std::vector<FtpEntry> ParseListing(std::string_view text, bool mlsd) {
  std::vector<FtpEntry> entries;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (auto entry = mlsd ? ParseMlsdLine(line) : ParseListLine(line)) entries.push_back(std::move(*entry));
    start = end + 1;
  }
  return entries;
}

} // namespace zt
