#include "net/core/FtpProgressText.h"

#include <cstdio>

namespace zt {

std::string PercentText(std::uint64_t finished, std::uint64_t size) {
  if (size == 0) return "0";
  const double percent = static_cast<double>(finished) / static_cast<double>(size) * 100;
  char text[40];
  std::snprintf(text, sizeof text, "%.15g", percent);
  return text;
}

std::string UploadingText(std::uint64_t finished, std::uint64_t size) {
  return "アップロードしています。" + PercentText(finished, size) + "%";
}

std::string DownloadingText(std::uint64_t finished, std::uint64_t size) {
  return "Downloading.." + PercentText(finished, size) + "%";
}

std::string DownloadedText(const std::string& localPath) { return "downloaded -> " + localPath; }

} // namespace zt
