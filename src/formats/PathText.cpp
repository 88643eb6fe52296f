/*
 * Splits slash-separated paths into directory, name and extension by position, folds ASCII letters
 * to lower case, checks for a regular file with stat, and recognises project paths by extension.
 * The directory, name and extension helpers all build on NameStart, so a dot inside a directory
 * name is never taken as an extension.
 */
#include "formats/PathText.h"

#include <sys/stat.h>

namespace zt {
namespace {

std::size_t NameStart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? 0 : slash + 1;
}

std::size_t ExtStart(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  // A dot before the name belongs to a directory: for "a.b/c" the dot is at 1 and the name starts
  // at 4, so the result is the size and the extension is empty.
  return dot == std::string_view::npos || dot < NameStart(path) ? path.size() : dot;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

// The extension keeps its dot, so "f.zpp" gives ".zpp" and ChangeFileExt is passed the new one
// with its dot.
std::string ExtractFileExt(std::string_view path) { return std::string(path.substr(ExtStart(path))); }

std::string ChangeFileExt(std::string_view path, std::string_view ext) {
  return std::string(path.substr(0, ExtStart(path))) + std::string(ext);
}

std::string ExtractFileName(std::string_view path) { return std::string(path.substr(NameStart(path))); }

// The directory keeps its trailing slash: "dir/f.zpp" gives "dir/".
std::string ExtractFileDir(std::string_view path) { return std::string(path.substr(0, NameStart(path))); }

std::string ToLowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = LowerAscii(c);
  return lower;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsProjectPath(std::string_view path) {
  const std::string ext = ExtractFileExt(path);
  // Only these two spellings match; a mixed case such as ".Zpp" does not.
  return ext == ".zpp" || ext == ".ZPP";
}

} // namespace zt
