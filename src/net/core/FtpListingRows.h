#pragma once
// The rows of the FTP window's remote listing, built entry by entry as the
// server delivers them: "." is left out, directories stand in front of the
// files in the order they came, files follow with their size and kind.

#include "net/core/FtpListing.h"

#include <string>
#include <vector>

namespace zt {

enum class FtpIcon { Folder, Text, Php, Xml, StyleSheet, Script, Asp, Music, Document, Unknown };

struct FtpListingRow {
  std::string name;
  std::string size; // "<DIR>" or the byte count followed by "B"
  std::string kind; // "<DIR>" or the lower-case extension with its dot
  FtpIcon icon = FtpIcon::Unknown;

  bool IsDirectory() const { return size == "<DIR>"; }
  bool operator==(const FtpListingRow&) const = default;
};

// The icon of a file by its lower-case extension ("" for none).
FtpIcon IconForExtension(const std::string& lowerExtension);

class FtpListingRows {
 public:
  void Clear();
  void Add(const FtpEntry& entry);
  const std::vector<FtpListingRow>& rows() const { return rows_; }

 private:
  std::vector<FtpListingRow> rows_;
  std::size_t directoryRows_ = 0;
};

} // namespace zt
