/*
 * Finds a browser by trying each known name in each PATH folder, and words the message for when
 * none is found.
 */
#include "app/testplay/core/BrowserProgram.h"

#include <vector>

namespace zt {
namespace {

std::vector<std::string> Folders(std::string_view pathVariable) {
  std::vector<std::string> folders;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = pathVariable.find(':', start);
    std::string folder(pathVariable.substr(start, end == std::string_view::npos ? end : end - start));
    // An empty entry, as in "/usr/bin::/bin" or a trailing colon, stands for the current folder.
    folders.push_back(folder.empty() ? "." : folder);
    if (end == std::string_view::npos) return folders;
    start = end + 1;
  }
}

} // namespace

std::optional<std::string> FindBrowserProgram(std::string_view pathVariable,
                                              const std::function<bool(const std::string&)>& isExecutable) {
  if (pathVariable.empty()) return std::nullopt;
  const std::vector<std::string> folders = Folders(pathVariable);
  // Program names are the outer loop: a name earlier in the list wins over a folder earlier in
  // PATH.
  for (const char* program : kBrowserPrograms) {
    for (const std::string& folder : folders) {
      // Each folder is non-empty, so back() is defined; "/opt/" and "/opt" both get exactly one
      // slash before the name.
      const std::string candidate = folder + (folder.back() == '/' ? "" : "/") + program;
      if (isExecutable(candidate)) return candidate;
    }
  }
  return std::nullopt;
}

std::string NoBrowserMessage() {
  std::string names;
  for (const char* program : kBrowserPrograms) names += (names.empty() ? "" : ", ") + std::string(program);
  return "テストプレイ用のブラウザが見つかりません。\r\nPATH のフォルダで " + names +
         " を探しました。Chromium をインストールしてください。";
}

} // namespace zt
