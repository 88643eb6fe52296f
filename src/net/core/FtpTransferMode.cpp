/*
 * Decides between ASCII and binary transfer for each local file from a list of extensions and
 * names; an explicit mode always wins over the list.
 */
#include "net/core/FtpTransferMode.h"

#include "formats/PathText.h"

namespace zt {

std::vector<std::string> DefaultAsciiFiles() {
  return {".htm", ".html", ".txt", ".lst", ".cgi", ".pl",  ".pm", ".pas",
          ".c",   ".cpp",  ".h",   ".dfm", ".cls", ".bas", ".php"};
}

bool IsAsciiFile(std::string_view localPath, const std::vector<std::string>& asciiFiles) {
  const std::string extension = ExtractFileExt(localPath);
  const std::string name = ExtractFileName(localPath);
  for (const std::string& line : asciiFiles) {
    if (line.starts_with('#')) continue;
    // A line ".c" matches "main.c" but not "MAIN.C"; a line such as "Makefile" must equal the
    // whole file name.
    if (line == (line.starts_with('.') ? extension : name)) return true;
  }
  return false;
}

FtpFileMode ModeForFile(FtpFileMode mode, std::string_view localPath, const std::vector<std::string>& asciiFiles) {
  if (mode != FtpFileMode::Auto) return mode;
  return IsAsciiFile(localPath, asciiFiles) ? FtpFileMode::Ascii : FtpFileMode::Binary;
}

} // namespace zt
