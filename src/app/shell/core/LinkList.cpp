/*
 * Reads a Shift-JIS links file, converts each line to UTF-8, then pairs the lines into links.
 */
#include "app/shell/core/LinkList.h"

#include "document/Cp932Codec.h"
#include "formats/FileError.h"
#include "formats/TextFile.h"

namespace zt {

std::vector<Link> ParseLinks(const std::vector<std::string>& lines) {
  std::vector<Link> links;
  // With 5 lines k runs 0 and 2, so the odd fifth line is dropped.
  for (std::size_t k = 0; k + 1 < lines.size(); k += 2) links.push_back({lines[k], lines[k + 1]});
  return links;
}

std::vector<Link> ReadLinkFile(const std::string& path) {
  std::vector<std::string> lines;
  try {
    for (const std::string& line : ReadTextLines(path)) lines.push_back(Utf8FromShiftJis(line));
  } catch (const FileError&) {
    return {}; // without the file the links menu stays empty
  }
  return ParseLinks(lines);
}

} // namespace zt
