/*
 * Reads the version file line by line with a single state that says which data line comes next. A
 * marker line sets the state, and the following lines are taken as data in a fixed order. After
 * "Info", key and value lines alternate until a marker, "End" or the last line.
 */
#include "net/core/VersionFile.h"

#include "document/ShiftJisText.h"

namespace zt {
namespace {

// Nothing means lines are skipped until a marker appears.
enum class Awaiting { Nothing, Newest, Download, FirstNote, SecondNote, Key, Value };

} // namespace

VersionInfo ReadVersionFile(std::string_view text) {
  VersionInfo info;
  Awaiting awaiting = Awaiting::Nothing;
  std::string key;
  for (const std::string& line : SplitLines(text)) {
    if (line == "End") break;
    // The branch order sets priority: "The Newest" acts as a marker in any state; "Version Info"
    // only when no newest or download line is awaited; "Info" only when no newest, download or
    // note line is awaited.
    if (line == "The Newest") {
      awaiting = Awaiting::Newest;
    } else if (awaiting == Awaiting::Newest) {
      info.newest = line;
      awaiting = Awaiting::Download;
    } else if (awaiting == Awaiting::Download) {
      info.downloadUrl = line;
      awaiting = Awaiting::Nothing;
    } else if (line == "Version Info") {
      awaiting = Awaiting::FirstNote;
    } else if (awaiting == Awaiting::FirstNote) {
      info.firstNote = line;
      awaiting = Awaiting::SecondNote;
    } else if (awaiting == Awaiting::SecondNote) {
      info.secondNote = line;
      awaiting = Awaiting::Nothing;
    } else if (line == "Info") {
      awaiting = Awaiting::Key;
    } else if (awaiting == Awaiting::Key) {
      key = line;
      awaiting = Awaiting::Value;
    } else if (awaiting == Awaiting::Value) {
      // After a value the state goes back to Key, so a trailing key with no value line adds no
      // pair.
      info.pairs.emplace_back(key, line);
      awaiting = Awaiting::Key;
    }
  }
  return info;
}

// With no "Version Info" section both notes are empty and this gives "- ver. : ".
std::string VersionNote(const VersionInfo& info) { return "- ver." + info.firstNote + " : " + info.secondNote; }

bool AnnouncesOtherVersion(const VersionInfo& info, std::string_view programVersion) {
  // An empty newest, as from an empty or unreadable file, never counts as another version.
  return !info.newest.empty() && info.newest != programVersion;
}

} // namespace zt
