#pragma once
// Which transfer mode a file goes in: ASCII for the names and extensions of
// a list of lines, binary for everything else.

#include <string>
#include <string_view>
#include <vector>

namespace zt {

enum class FtpFileMode { Ascii, Binary, Auto };

// ".htm", ".html", ".txt", ... as the FTP window uses them.
std::vector<std::string> DefaultAsciiFiles();

// Walks the lines from the first: "#" lines are skipped, a line starting with
// "." matches the extension, any other line the file name; the first match
// gives ASCII. Comparisons are exact and case-sensitive.
bool IsAsciiFile(std::string_view localPath, const std::vector<std::string>& asciiFiles);

// Ascii or Binary: the mode a transfer of the file uses under `mode`.
FtpFileMode ModeForFile(FtpFileMode mode, std::string_view localPath, const std::vector<std::string>& asciiFiles);

} // namespace zt
