#pragma once
// The command line of the browser behind the test-play window.

#include <string>
#include <vector>

namespace zt {

struct ChromiumLaunch {
  std::string profileFolder; // a private profile made for this window
  std::string url;           // the page shown as an application window
  bool headless = false;     // no window at all (for automated checks)
  bool asRoot = false;       // the browser refuses to run as root with its sandbox on
};

// The window geometry of the test-play window.
inline constexpr int kTestPlayLeft = 10;
inline constexpr int kTestPlayTop = 10;
inline constexpr int kTestPlayWidth = 731;
inline constexpr int kTestPlayHeight = 511;

// The arguments (without the program): the protocol over descriptors 3 and
// 4 and no debugging port, the private profile, no first-run questions and
// no background traffic, the fixed geometry and the page in a window
// without tabs, address bar or menus.
std::vector<std::string> ChromiumArguments(const ChromiumLaunch& launch);

} // namespace zt
