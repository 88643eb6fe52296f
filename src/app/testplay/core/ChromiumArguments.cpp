/*
 * Turns a ChromiumLaunch into the browser's argument list. The fixed flags come first, with the
 * profile folder and the test-play geometry filled in. The headless and no-sandbox flags are added
 * only when their fields are set, and the --app page always comes last.
 */
#include "app/testplay/core/ChromiumArguments.h"

namespace zt {

std::vector<std::string> ChromiumArguments(const ChromiumLaunch& launch) {
  std::vector<std::string> arguments = {
      "--remote-debugging-pipe",
      "--user-data-dir=" + launch.profileFolder,
      "--no-first-run",
      "--no-default-browser-check",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--window-position=" + std::to_string(kTestPlayLeft) + "," + std::to_string(kTestPlayTop),
      "--window-size=" + std::to_string(kTestPlayWidth) + "," + std::to_string(kTestPlayHeight),
  };
  if (launch.headless) arguments.emplace_back("--headless=new");
  if (launch.asRoot) arguments.emplace_back("--no-sandbox");
  arguments.push_back("--app=" + launch.url);
  return arguments;
}

} // namespace zt
