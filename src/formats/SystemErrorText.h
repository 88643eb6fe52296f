#pragma once
// The system's error numbers in the words the program shows its user.

#include "formats/FileError.h"

#include <string>

namespace zt {

// What went wrong, in Japanese, for an error number of the system (errno);
// a number without words of its own is given as a number.
std::string SystemErrorText(int error);

// The error of a failed file operation: what failed, the path and why, as
// "ファイルを開けません: /a/b (ファイルまたはフォルダが存在しません)".
FileError FileOperationError(const char* what, const std::string& path, int error);

} // namespace zt
