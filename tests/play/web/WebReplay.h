#pragma once
// What the browser tests share: a folder with a page written with the
// player's script line and the player's files beside it, input logs that
// clear, lose and warp, and what zarnotool-cli play --trace says of them.

#include "support/ShellCommand.h"
#include "support/TempDir.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zt::test {

struct Trace {
  std::string outcome;
  int frames = 0;
  int score = 0;
  std::string hash;
  std::vector<std::string> hashes;
};

// zarnotool-cli play PAGE --inputs LOG --trace, read back.
inline Trace CliTrace(const TempDir& dir, const std::string& page, const std::string& log) {
  const std::string out =
      ShellOutput(dir, ShellQuote(ZT_CLI) + " play " + ShellQuote(page) + " --inputs " + ShellQuote(log) + " --trace");
  Trace trace;
  std::size_t at = 0;
  while (at < out.size()) {
    const std::size_t end = out.find('\n', at);
    const std::string line = out.substr(at, end - at);
    at = end == std::string::npos ? out.size() : end + 1;
    if (line.empty()) continue;
    if (line[0] == '{') {
      const auto json = nlohmann::json::parse(line);
      trace.outcome = json["outcome"];
      trace.frames = json["frames"];
      trace.score = json["score"];
      trace.hash = json["hash"];
    } else {
      trace.hashes.push_back(line.substr(line.rfind(' ') + 1));
    }
  }
  return trace;
}

inline Trace TraceOf(const nlohmann::json& json) {
  Trace trace{json["outcome"], json["frames"], json["score"], json["hash"], {}};
  for (const auto& hash : json["hashes"]) trace.hashes.push_back(hash);
  return trace;
}

inline void ExpectSameTrace(const Trace& browser, const Trace& cli, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(browser.outcome, cli.outcome);
  EXPECT_EQ(browser.frames, cli.frames);
  EXPECT_EQ(browser.score, cli.score);
  EXPECT_EQ(browser.hash, cli.hash);
  ASSERT_EQ(browser.hashes.size(), cli.hashes.size());
  for (std::size_t i = 0; i < cli.hashes.size(); ++i) ASSERT_EQ(browser.hashes[i], cli.hashes[i]) << "frame " << i + 1;
}

// The sample game written with the player's line as game.htm, a warp page,
// the player's files beside them, and three logs: one that clears stage 1
// (the checker's route), one that loses every life, one that warps.
class WebReplayFolder {
 public:
  WebReplayFolder() {
    namespace fs = std::filesystem;
    fs::copy_file(ZT_WEB_CORE, fs::path(dir.dir()) / "zarno-core.js");
    fs::copy_file(ZT_PLAYER_JS, fs::path(dir.dir()) / "zarno-player.js");
    ShellOutput(dir, ShellQuote(ZT_CLI) + " convert " + ShellQuote(ZT_SAMPLE_PAGE) + " game.htm --player");
    const auto check = nlohmann::json::parse(ShellOutput(dir, ShellQuote(ZT_CLI) + " check game.htm --stage 1 --json"));
    dir.Write("clear.log", check["stages"][0]["route"].get<std::string>());
    dir.Write("lose.log", "1 R\n1 -\n300 R\n20 RJ\n100 R\n");
    std::string warp =
        "<PARAM NAME=\"map0-28\" VALUE=\"A\">\n<PARAM NAME=\"map0-29\" VALUE=\"aau.aaaaaaaaaaau.aaaaaaa\">\n"
        "<PARAM NAME=\"dokan_mode\" VALUE=\"2\">\n<PARAM NAME=\"time_max\" VALUE=\"0\">\n";
    dir.Write("warp-source.htm", warp);
    ShellOutput(dir, ShellQuote(ZT_CLI) + " convert warp-source.htm warp.htm --player");
    dir.Write("warp.log", "9 R\n10 -\n1 D\n30 R\n");
  }

  struct Case {
    std::string page;
    std::string log;
  };
  static std::vector<Case> Cases() {
    return {{"game.htm", "clear.log"}, {"game.htm", "lose.log"}, {"warp.htm", "warp.log"}};
  }

  TempDir dir;
};

} // namespace zt::test
