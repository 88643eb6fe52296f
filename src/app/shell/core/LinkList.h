#pragma once
// The links menu's entries from the lines of "link.txt": a caption line
// followed by its target (an address or a file path), pair after pair.

#include <string>
#include <vector>

namespace zt {

struct Link {
  std::string caption;
  std::string target;
};

// One link per complete pair, in file order; a last caption without its
// target is left out.
std::vector<Link> ParseLinks(const std::vector<std::string>& lines);

// The links of a Shift-JIS file, in UTF-8; none when the file is missing or
// cannot be read.
std::vector<Link> ReadLinkFile(const std::string& path);

} // namespace zt
