#pragma once
// Why a document, folder, address or program could not be opened with the
// desktop's applications, in words for the user. The desktop's opener
// (xdg-open) says what went wrong by its exit code.

#include <string>

namespace zt {

// The opener program itself could not be started.
inline constexpr const char* kOpenerNotStarted = "開くためのプログラム xdg-open を起動できません。";

// The reason for an exit code of the opener other than 0.
std::string OpenerFailureReason(int exitCode);

// The message shown: what could not be opened, then why.
std::string OpenFailureMessage(const std::string& target, const std::string& reason);

} // namespace zt
