#pragma once
// What an upload run sends: the page under the name the user typed, the
// checked companion files (pictures named by the document, the applet
// archive), and for a map-type document the map picture once more.

#include "document/StageDocument.h"

#include <string>
#include <vector>

namespace zt {

inline constexpr const char* kAppletArchive = "zc_c.zip";

struct UploadChoice {
  std::string name; // UTF-8, relative to the page folder
  bool checked = true;
  bool operator==(const UploadChoice&) const = default;
};

struct UploadStep {
  std::string localPath; // UTF-8
  std::string remoteName;
  bool operator==(const UploadStep&) const = default;
};

// The built-in player's files, which a page written with its script line
// needs beside it.
inline constexpr const char* kPlayerFiles[] = {"zarno-player.js", "zarno-core.js"};

// The checklist: title, game-over, ending and pattern pictures, the map
// picture for a map-type document (all checked), then the archive unchecked;
// with `player`, the built-in player's files, checked.
std::vector<UploadChoice> CompanionFiles(const StageDocument& doc, bool player = false);

// The files of an upload run in order. `htmlDir` ends in "/"; `pagePath` is
// the local page file, sent as `pageName`.
std::vector<UploadStep> UploadSteps(const StageDocument& doc, const std::vector<UploadChoice>& choices,
                                    const std::string& htmlDir, const std::string& pagePath,
                                    const std::string& pageName);

} // namespace zt
