#pragma once
// The texts an FTP transfer shows in the status bar as it goes.

#include <cstdint>
#include <string>

namespace zt {

inline constexpr const char* kFtpUploadStarts = "アップロードします。";
inline constexpr const char* kFtpUploaded = "アップロードしました。";
inline constexpr const char* kFtpUploadRunDone = "アップロードが完了しました。";

// `finished` ÷ `size` × 100 as a general number of up to 15 significant
// digits ("61.44", "100"); "0" for an empty file.
std::string PercentText(std::uint64_t finished, std::uint64_t size);

std::string UploadingText(std::uint64_t finished, std::uint64_t size);   // "アップロードしています。61.44%"
std::string DownloadingText(std::uint64_t finished, std::uint64_t size); // "Downloading..61.44%"
std::string DownloadedText(const std::string& localPath);                // "downloaded -> " + path

} // namespace zt
