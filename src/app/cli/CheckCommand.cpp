// zarnotool-cli check FILE [--stage N] [--seconds S] [--json]: whether each
// stage the game plays can be cleared, with a route that clears it.

#include "app/cli/CliCommands.h"
#include "app/cli/PlayArguments.h"
#include "play/check/StageCheck.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace zt::cli {
namespace {

// 1234567 as "1,234,567".
std::string Grouped(std::uint64_t value) {
  std::string digits = std::to_string(value);
  // Commas are inserted from the right end every three digits, stopping before position 0 so there
  // is never a leading comma. For example, 1234567 becomes "1234,567" and then "1,234,567", while
  // 123456 becomes "123,456".
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

// Tenths, as "20.6".
std::string Tenths(std::int64_t tenths) { return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10); }

std::string Line(const play::StageVerdict& verdict, int gameSpeed) {
  std::string line = "stage " + std::to_string(verdict.stage) + ": " + play::VerdictName(verdict.verdict);
  if (verdict.verdict == play::Verdict::Clearable) {
    // frames times game_speed is divided by 100 into tenths of a second, which treats game_speed
    // as milliseconds per frame; the +50 rounds half up. For example, 294 frames at 70 gives
    // (20580+50)/100 = 206, printed as "20.6".
    const std::int64_t tenths = (static_cast<std::int64_t>(verdict.frames) * gameSpeed + 50) / 100;
    return line + " in " + Grouped(verdict.frames) + " frames (" + Tenths(tenths) + " s at game speed)";
  }
  return line + ": " + verdict.reason;
}

} // namespace

int RunCheck(const std::vector<std::string>& words) {
  // "password", "stage" and "from" are read by ReadPlayFile, not here.
  const CliArguments args(words, {"password", "stage", "from", "seconds"}, {"json"});
  // This is the search time allowed for each stage: 10 s by default, from 1 to 3600.
  const long long seconds = NumberOption(args, "seconds", 10, 1, 3600);
  // true means every stage the game plays is checked when --stage is absent.
  const PlayFile file = ReadPlayFile(args, true);
  play::CheckOptions options;
  options.limits.time = std::chrono::seconds(seconds);
  options.from = file.from;
  // 70 is used when the page has no game_speed value.
  const int gameSpeed = file.page.Int("game_speed", 70);
  nlohmann::json stages = nlohmann::json::array();
  for (const int stage : file.stages) {
    const play::StageVerdict verdict = play::CheckStage(file.page, stage, options);
    // In text mode each line prints as soon as its stage is checked. JSON entries are collected
    // and printed once after the loop, so the output is a single object.
    if (!args.Has("json")) {
      std::cout << Line(verdict, gameSpeed) << std::endl;
      continue;
    }
    stages.push_back({{"stage", verdict.stage},
                      {"verdict", play::VerdictName(verdict.verdict)},
                      {"frames", verdict.frames},
                      {"route", verdict.route},
                      {"reason", verdict.reason},
                      {"seconds", static_cast<double>(verdict.milliseconds) / 1000.0},
                      {"nodes", verdict.nodes},
                      {"peak_bytes", verdict.peakBytes}});
  }
  if (args.Has("json")) std::cout << nlohmann::json{{"stages", stages}}.dump() << "\n";
  return 0;
}

} // namespace zt::cli
