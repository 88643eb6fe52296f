/*
 * Lists the project files in the quick-save folder and builds the path of a new one;
 * QuickSaveFolder's trailing slash lets the other two simply concatenate.
 */
#include "app/shell/core/QuickSaveFolder.h"

#include "formats/FileError.h"
#include "formats/PathText.h"

#include <algorithm>
#include <filesystem>
#include <tuple>

namespace zt {

namespace fs = std::filesystem;

std::string QuickSaveFolder(const std::string& configured) {
  // An empty setting stays empty, so the paths fall in the current directory.
  if (configured.empty() || configured.back() == '/') return configured;
  return configured + "/";
}

std::vector<QuickSaveEntry> ListQuickSaves(const std::string& folder) {
  std::vector<QuickSaveEntry> entries;
  std::error_code error;
  fs::directory_iterator it(folder.empty() ? "." : folder, error);
  // An error opening or advancing ends the loop quietly, keeping the entries found so far.
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    const std::string fileName = it->path().filename().string();
    if (!IsProjectPath(fileName)) continue;
    // Drops the four-character extension, so "a.ZPP" lists as "a".
    entries.push_back({fileName.substr(0, fileName.size() - 4), fileName});
  }
  std::sort(entries.begin(), entries.end(), [](const QuickSaveEntry& a, const QuickSaveEntry& b) {
    // fileName breaks ties, so "a.zpp" and "a.ZPP" sort in a fixed order.
    return std::tie(a.name, a.fileName) < std::tie(b.name, b.fileName);
  });
  return entries;
}

std::string PrepareQuickSavePath(const std::string& folder, const std::string& name) {
  if (!folder.empty()) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw FileError("フォルダを作成できません: " + folder + " (" + error.message() + ")");
  }
  return folder + name + ".zpp";
}

} // namespace zt
