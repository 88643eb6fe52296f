/*
 * Turns parsed listing entries into display rows one at a time. Directory rows form a block at the
 * front, and directoryRows_ records its length, so each new directory goes to the end of that
 * block and each file to the end of the whole list. Clear resets both the rows and that count, and
 * belongs before each new listing.
 */
#include "net/core/FtpListingRows.h"

#include "formats/PathText.h"

#include <string_view>

namespace zt {

// An empty extension gives Unknown, and one found in no group gives Document; the match is exact,
// so the caller lowers the case first.
FtpIcon IconForExtension(const std::string& lowerExtension) {
  struct Group {
    std::initializer_list<std::string_view> extensions;
    FtpIcon icon;
  };
  static const Group kGroups[] = {
      {{".txt", ".text", ".htm", ".html"}, FtpIcon::Text},
      {{".php", ".phps", ".phtml", ".phtm"}, FtpIcon::Php},
      {{".xml"}, FtpIcon::Xml},
      {{".css"}, FtpIcon::StyleSheet},
      {{".vbs", ".js"}, FtpIcon::Script},
      {{".asp"}, FtpIcon::Asp},
      {{".mid", ".wav", ".wave", ".mp3"}, FtpIcon::Music},
  };
  if (lowerExtension.empty()) return FtpIcon::Unknown;
  for (const Group& group : kGroups)
    for (const std::string_view extension : group.extensions)
      if (lowerExtension == extension) return group.icon;
  return FtpIcon::Document;
}

void FtpListingRows::Clear() {
  rows_.clear();
  directoryRows_ = 0;
}

void FtpListingRows::Add(const FtpEntry& entry) {
  if (entry.name == ".") return;
  // Only the directory bit alone makes a directory row; a directory with
  // another bit as well (read-only, say) is shown as a file.
  if (entry.attributes == kFtpDirectory) {
    // Adding file a, then directory X, then directory Y gives the rows X, Y, a.
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(directoryRows_),
                 FtpListingRow{entry.name, "<DIR>", "<DIR>", FtpIcon::Folder});
    ++directoryRows_;
    return;
  }
  const std::string extension = ToLowerAscii(ExtractFileExt(entry.name));
  rows_.push_back(FtpListingRow{entry.name, std::to_string(entry.size) + "B", extension, IconForExtension(extension)});
}

} // namespace zt
