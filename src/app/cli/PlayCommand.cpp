// zarnotool-cli play FILE [--stage N] [--from X,Y] [--inputs LOG] [--frames N] [--trace]:
// plays one stage with the player's core, headless, and prints the outcome.

#include "app/cli/CliCommands.h"
#include "app/cli/CliDocument.h"
#include "app/cli/PlayArguments.h"
#include "document/Cp932Codec.h"
#include "play/core/InputLog.h"
#include "play/core/Simulation.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace zt::cli {
namespace {

// Without a log, play goes on with no key for this many frames at most.
constexpr long long kFramesWithoutLog = 10'000;

// A game still Playing after the loop means the frame limit ran out, which is reported as
// "stopped".
const char* OutcomeName(play::Outcome outcome) {
  switch (outcome) {
    case play::Outcome::Clear: return "clear";
    case play::Outcome::Lost: return "lost";
    case play::Outcome::Link: return "link";
    case play::Outcome::Timeout: return "timeout";
    case play::Outcome::Playing: break;
  }
  return "stopped";
}

std::vector<play::Keys> ReadLog(const std::string& path) {
  // Binary mode keeps the log's bytes unchanged for the parser.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw CliFailure("cannot read the input log " + path);
  std::stringstream text;
  text << in.rdbuf();
  const play::InputLogResult parsed = play::ParseInputLog(text.str());
  // A bad line is a usage problem (exit code 2) and names the line number.
  if (parsed.badLine != 0) throw UsageError(path + ", line " + std::to_string(parsed.badLine) + ": " + parsed.error);
  // Expand yields one Keys value per frame.
  return parsed.log.Expand();
}

std::string Hex(std::uint64_t value) {
  // 16 hex digits plus the terminating NUL.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

} // namespace

int RunPlay(const std::vector<std::string>& words) {
  const CliArguments args(words, {"password", "stage", "from", "inputs", "frames"}, {"trace"});
  std::vector<play::Keys> keys;
  if (const auto log = args.Value("inputs")) keys = ReadLog(*log);
  const bool logGiven = args.Has("inputs");
  // With a log and no --frames, -1 means "play the log's length". Without a log the default is
  // 10,000 frames. An explicit --frames from 0 to 100,000,000 overrides either default.
  const long long limit = NumberOption(args, "frames", logGiven ? -1 : kFramesWithoutLog, 0, 100'000'000);
  const PlayFile file = ReadPlayFile(args, false);
  const int stageNumber = file.stages.front();
  const play::PlayStage stage = play::BuildStage(file.page, stageNumber, file.from);
  play::PlayState state = play::StartStage(stage);
  const bool trace = args.Has("trace");
  std::string traceText;
  // For example, a 600-frame log plays 600 steps. With --frames 1000 the same log plays up to 1000
  // steps, and steps after 600 have no keys pressed.
  const std::size_t frames = limit >= 0 ? static_cast<std::size_t>(limit) : keys.size();
  for (std::size_t i = 0; i < frames && state.outcome == play::Outcome::Playing; ++i) {
    play::Step(stage, state, i < keys.size() ? keys[i] : play::Keys{0});
    if (trace) {
      const play::Hero& hero = state.hero;
      // Each trace line holds the frame number, the cell column of the hero's centre, the cell row
      // of the hero's bottom pixel row, and the state hash.
      traceText += std::to_string(state.frame) + " " + std::to_string(play::CellOf(hero.x + play::kHeroWidth / 2)) +
                   " " + std::to_string(play::CellOf(hero.y + play::kHeroHeight - 1)) + " " +
                   Hex(play::HashState(state)) + "\n";
    }
  }
  // The trace goes out before the JSON, so the JSON is always the last line.
  std::cout << traceText;
  nlohmann::json out;
  out["stage"] = stageNumber;
  out["outcome"] = OutcomeName(state.outcome);
  out["frames"] = state.frame;
  out["score"] = state.score;
  out["lives"] = state.lives;
  if (state.outcome == play::Outcome::Link)
    out["link"] = Utf8FromShiftJis(std::string(file.page.Text("url" + std::to_string(state.link))));
  out["hash"] = Hex(play::HashState(state));
  // -1 writes the JSON on one line. Bytes that are not UTF-8 print as U+FFFD instead of throwing.
  std::cout << out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  return 0;
}

} // namespace zt::cli
