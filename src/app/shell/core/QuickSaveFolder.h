#pragma once
// The quick-save folder: the project files saved there under short names and
// the path of a new one. Paths are UTF-8.

#include <string>
#include <vector>

namespace zt {

struct QuickSaveEntry {
  std::string name;     // as listed: the entry's name without its extension
  std::string fileName; // as found in the folder, so "x.ZPP" is opened as such
};

// The configured folder text with a trailing "/", so that it can be used as
// the prefix of the paths in it.
std::string QuickSaveFolder(const std::string& configured);

// Every entry of the folder whose extension is exactly ".zpp" or ".ZPP",
// hidden ones and folders included, sorted by name. A missing or unreadable
// folder has none.
std::vector<QuickSaveEntry> ListQuickSaves(const std::string& folder);

// folder + name + ".zpp"; makes the folder when it is missing, so that the
// first quick save of a fresh install works. Throws FileError when it cannot.
std::string PrepareQuickSavePath(const std::string& folder, const std::string& name);

} // namespace zt
