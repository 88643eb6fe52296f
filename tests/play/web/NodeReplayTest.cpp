// The WebAssembly core under Node.js gives every frame the hash the native
// core gives for the same page and input log.

#include "WebReplay.h"

namespace zt::test {
namespace {

TEST(NodeReplay, EveryFrameMatchesTheDesktopPlayer) {
  WebReplayFolder folder;
  const std::vector<std::string> outcomes = {"clear", "lost", "stopped"};
  std::size_t i = 0;
  for (const auto& c : WebReplayFolder::Cases()) {
    const std::string out =
        ShellOutput(folder.dir, "node " + ShellQuote(ZT_REPLAY_NODE) + " " + ShellQuote(ZT_WEB_CORE) + " " +
                                    ShellQuote(ZT_PLAYER_JS) + " " + ShellQuote(c.page) + " " + ShellQuote(c.log));
    ASSERT_FALSE(out.empty()) << folder.dir.Read("stderr.txt");
    const Trace cli = CliTrace(folder.dir, c.page, c.log);
    EXPECT_EQ(cli.outcome, outcomes[i++]) << c.log;
    ExpectSameTrace(TraceOf(nlohmann::json::parse(out)), cli, c.page + " " + c.log);
  }
}

TEST(NodeReplay, ThePageCarriesTheScriptLineAfterTheApplet) {
  WebReplayFolder folder;
  const std::string page = folder.dir.Read("game.htm");
  EXPECT_NE(page.find("</APPLET>\r\n<SCRIPT SRC=\"zarno-player.js\"></SCRIPT>\r\n"), std::string::npos);
  EXPECT_NE(page.find("<PARAM NAME=\"map0-0\""), std::string::npos);
}

} // namespace
} // namespace zt::test
