#pragma once
// The version file of the support site: the newest version, its download
// address, a version note and key/value pairs, between marker lines.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zt {

struct VersionInfo {
  std::string newest; // empty when the file named none
  std::string downloadUrl;
  std::string firstNote;
  std::string secondNote;
  std::vector<std::pair<std::string, std::string>> pairs; // in file order
};

// Walks the lines (CR LF, LF or CR) with the markers "The Newest",
// "Version Info", "Info" and "End", compared whole. A line awaited as data
// is data even when it reads like a marker; "End" stops the walk anywhere.
VersionInfo ReadVersionFile(std::string_view text);

// "- ver." + first note + " : " + second note.
std::string VersionNote(const VersionInfo& info);

// A newest version was read and it is not the program's own.
bool AnnouncesOtherVersion(const VersionInfo& info, std::string_view programVersion);

} // namespace zt
