/*
 * Builds the status-bar texts of an FTP transfer around a percentage that is formatted the same
 * way in every locale.
 */
#include "net/core/FtpProgressText.h"

#include <charconv>

namespace zt {

std::string PercentText(std::uint64_t finished, std::uint64_t size) {
  if (size == 0) return "0";
  // Finished 1 of size 4 gives 25.0, written "25"; nothing caps the result, so a finished count
  // beyond the size yields more than 100.
  const double percent = static_cast<double>(finished) / static_cast<double>(size) * 100;
  // Independent of the locale, which may use a decimal comma.
  char text[40];
  const auto end = std::to_chars(text, text + sizeof text, percent, std::chars_format::general, 15).ptr;
  return std::string(text, end);
}

std::string UploadingText(std::uint64_t finished, std::uint64_t size) {
  return "アップロードしています。" + PercentText(finished, size) + "%";
}

std::string DownloadingText(std::uint64_t finished, std::uint64_t size) {
  return "Downloading.." + PercentText(finished, size) + "%";
}

std::string DownloadedText(const std::string& localPath) { return "downloaded -> " + localPath; }

} // namespace zt
