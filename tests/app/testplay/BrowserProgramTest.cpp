/*
 * Tests how the browser for test play is found and started. FindBrowserProgram searches the PATH
 * with an injected existence check, so no real files are needed. NoBrowserMessage must name what
 * was searched for. ChromiumArguments builds the command line from a profile folder, a page URL
 * and two flags.
 */
#include "app/testplay/core/BrowserProgram.h"
#include "app/testplay/core/ChromiumArguments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace zt {
namespace {

// Program order outranks folder order: "/b/chromium" wins over "/a/google-chrome". A trailing
// slash is not doubled, an empty entry stands for "./", and an empty PATH finds nothing even when
// "./chromium" exists.
TEST(BrowserProgramTest, FirstProgramInOrderThenFirstFolder) {
  struct Case {
    const char* path;
    std::set<std::string> programs; // what exists
    std::optional<std::string> found;
  };
  const Case cases[] = {
      {"/a:/b", {"/b/chromium", "/a/google-chrome"}, "/b/chromium"},
      {"/a:/b", {"/a/chromium", "/b/chromium"}, "/a/chromium"},
      {"/a/:/b", {"/a/chromium-browser", "/b/google-chrome"}, "/a/chromium-browser"},
      {"/a:/b", {"/b/google-chrome"}, "/b/google-chrome"},
      {"/a::/b", {"./chromium"}, "./chromium"}, // an empty entry is the current folder
      {"/a:/b", {"/c/chromium", "/a/firefox"}, std::nullopt},
      {"", {"./chromium"}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(FindBrowserProgram(c.path, [&](const std::string& p) { return c.programs.count(p) > 0; }), c.found);
  }
}

TEST(BrowserProgramTest, TheMessageNamesWhatWasLookedFor) {
  const std::string message = NoBrowserMessage();
  for (const char* program : kBrowserPrograms) EXPECT_NE(message.find(program), std::string::npos) << program;
  EXPECT_NE(message.find("PATH"), std::string::npos);
}

bool Has(const std::vector<std::string>& arguments, const std::string& argument) {
  return std::find(arguments.begin(), arguments.end(), argument) != arguments.end();
}

TEST(ChromiumArgumentsTest, PipeProfileGeometryAndTheAppPage) {
  // The profile path with a space stays a single argument. The browser is reached through a pipe
  // and no debugging port is opened. Without the two flags there is no headless mode and no
  // sandbox switch.
  const auto arguments = ChromiumArguments({"/tmp/prof ile", "file:///x/test%20play.htm", false, false});
  for (const char* expected :
       {"--remote-debugging-pipe", "--user-data-dir=/tmp/prof ile", "--no-first-run", "--no-default-browser-check",
        "--disable-background-networking", "--disable-component-update", "--disable-sync", "--window-position=10,10",
        "--window-size=731,511", "--app=file:///x/test%20play.htm"})
    EXPECT_TRUE(Has(arguments, expected)) << expected;
  for (const auto& argument : arguments) {
    EXPECT_EQ(argument.find("--remote-debugging-port"), std::string::npos) << "no port may be opened";
    EXPECT_NE(argument, "--no-sandbox");
    EXPECT_EQ(argument.find("--headless"), std::string::npos);
  }
}

TEST(ChromiumArgumentsTest, SandboxOffOnlyAsRootHeadlessOnlyWhenAsked) {
  // The fourth field turns the sandbox off and the third gives "--headless=new".
  EXPECT_TRUE(Has(ChromiumArguments({"/p", "file:///a", false, true}), "--no-sandbox"));
  EXPECT_TRUE(Has(ChromiumArguments({"/p", "file:///a", true, false}), "--headless=new"));
}

} // namespace
} // namespace zt
