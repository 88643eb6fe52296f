#pragma once
// The status-line text of the test-play window's loading progress.

#include <optional>
#include <string>

namespace zt {

// "n%" with n = progress × 100 ÷ maximum (whole number, rounded down).
// Nothing when the maximum is 0 or less or the progress negative, which carry
// no share to show; a progress beyond the maximum counts as complete.
std::optional<std::string> ProgressText(long long progress, long long maximum);

} // namespace zt
