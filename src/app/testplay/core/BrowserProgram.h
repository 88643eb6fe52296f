#pragma once
// Which browser program drives the test-play window.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zt {

// The programs looked for, in this order.
inline constexpr const char* kBrowserPrograms[] = {"chromium", "chromium-browser", "google-chrome"};

// The full path of the first of kBrowserPrograms found in the folders of
// `pathVariable` (a PATH value: folders separated by ':', an empty entry
// meaning the current folder), or nothing. `isExecutable` tells whether a
// path is a program that may be run.
std::optional<std::string> FindBrowserProgram(std::string_view pathVariable,
                                              const std::function<bool(const std::string&)>& isExecutable);

// The message shown when none was found.
std::string NoBrowserMessage();

} // namespace zt
