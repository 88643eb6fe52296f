#pragma once
// The lines of a remote directory listing: LIST in the usual Unix and DOS
// forms, and MLSD facts. Each entry carries an attribute word with the
// directory (16) and read-only (1) bits, as a file system reports them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

inline constexpr std::uint32_t kFtpReadOnly = 0x01;
inline constexpr std::uint32_t kFtpDirectory = 0x10;
inline constexpr std::uint32_t kFtpNormal = 0x80; // a plain file with no other bit

struct FtpEntry {
  std::string name;
  std::uint32_t attributes = kFtpNormal;
  std::uint64_t size = 0;

  bool operator==(const FtpEntry&) const = default;
};

// nullopt for lines that name no entry ("total 12", blank or unreadable lines).
std::optional<FtpEntry> ParseListLine(std::string_view line);
std::optional<FtpEntry> ParseMlsdLine(std::string_view line);

// Every entry of a listing's text (lines end in CR LF or LF).
std::vector<FtpEntry> ParseListing(std::string_view text, bool mlsd);

} // namespace zt
