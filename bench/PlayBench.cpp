// The player's core against copying one stage grid (180 x 30 cells): one
// frame of the four sample stages with every kind of actor, and one copy of
// the changing state in the middle of a play.

#include "BenchRatio.h"
#include "document/StageGrid.h"
#include "play/check/StageCheck.h"
#include "play/core/InputLog.h"
#include "play/core/PageKind.h"
#include "play/core/PageScan.h"
#include "play/core/PlayStage.h"
#include "play/core/Simulation.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

using namespace zt::play;

// ZT_SAMPLE_PAGE is a macro naming the file. The whole file is read as bytes and then parsed into
// page values.
PageValues SamplePage() {
  std::ifstream in(ZT_SAMPLE_PAGE, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return PageValuesFromHtml(text.str());
}

// Each sample stage with a run to the right, jumping now and then.
struct Play {
  PlayStage stage;
  std::vector<Keys> keys;
};

std::vector<Play> SamplePlays() {
  const PageValues page = SamplePage();
  std::vector<Play> plays;
  for (int stage = 1; stage <= 4; ++stage) {
    Play play{BuildStage(page, stage), {}};
    // In every ten frames, six press right alone and four press right with jump. Over 600 frames
    // that gives 360 running frames and 240 jumping ones.
    for (int i = 0; i < 600; ++i) play.keys.push_back(i % 10 < 6 ? Keys{kRight} : static_cast<Keys>(kRight | kJump));
    plays.push_back(std::move(play));
  }
  return plays;
}

// The grid is filled once so the copy carries real contents. ClobberMemory keeps the compiler from
// dropping the copy.
void BM_GridCopy(benchmark::State& state) {
  zt::StageGrid grid;
  grid.Fill(27);
  for (auto _ : state) {
    zt::StageGrid copy = grid;
    benchmark::DoNotOptimize(copy);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_GridCopy);

void BM_Frame(benchmark::State& state) {
  const std::vector<Play> plays = SamplePlays();
  std::size_t which = 0;
  std::size_t frame = 0;
  // Play starts at the first sample stage and then moves through all four in turn.
  PlayState play = StartStage(plays[0].stage);
  for (auto _ : state) {
    const Play& current = plays[which];
    Step(current.stage, play, current.keys[frame]);
    benchmark::DoNotOptimize(play.hero.x);
    // A stage ends when its 600 keys run out or its outcome leaves Playing. Restarting the next
    // stage happens with timing paused, so only Step is measured. With four plays, which goes 0,
    // 1, 2, 3, 0, ...
    if (++frame == current.keys.size() || play.outcome != Outcome::Playing) {
      which = (which + 1) % plays.size();
      frame = 0;
      state.PauseTiming();
      play = StartStage(plays[which].stage);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_Frame);

// One frame of a replay and its hash, as the page's replay plays it: the
// page and log named by ZT_REPLAY_PAGE and ZT_REPLAY_LOG (the browser
// benchmark sets them), from the start of the page's first stage.
void BM_Replay(benchmark::State& state) {
  // BM_Replay is registered only when both variables are set, so getenv returns a path here.
  std::ifstream pageFile(std::getenv("ZT_REPLAY_PAGE"), std::ios::binary);
  std::ifstream logFile(std::getenv("ZT_REPLAY_LOG"), std::ios::binary);
  std::stringstream pageText;
  std::stringstream logText;
  pageText << pageFile.rdbuf();
  logText << logFile.rdbuf();
  const PageValues page = PageValuesFromHtml(pageText.str());
  // Only the first played stage is built. The log is expanded into one Keys value per frame.
  const PlayStage stage = BuildStage(page, PlayedStages(page).front());
  const std::vector<Keys> keys = ParseInputLog(logText.str()).log.Expand();
  int frames = 0;
  for (auto _ : state) {
    // Each iteration replays from a fresh start, so its time covers the whole log. frames is reset
    // each time, so it counts the steps of the last iteration, which stop early once the outcome
    // leaves Playing.
    PlayState play = StartStage(stage);
    frames = 0;
    for (const Keys key : keys) {
      if (play.outcome != Outcome::Playing) break;
      Step(stage, play, key);
      benchmark::DoNotOptimize(HashState(play));
      ++frames;
    }
  }
  // With the frame count shown, the time per iteration can be divided into a cost per frame.
  state.counters["frames"] = frames;
}

void BM_StateCopy(benchmark::State& state) {
  const std::vector<Play> plays = SamplePlays();
  PlayState play = StartStage(plays[0].stage);
  // After 200 of the 600 frames, the state holds the actors a play has by then. The counter shows
  // how many of them each copy carries.
  for (std::size_t i = 0; i < 200; ++i) Step(plays[0].stage, play, plays[0].keys[i]);
  state.counters["actors"] = static_cast<double>(play.actors.size());
  for (auto _ : state) {
    PlayState copy = play;
    benchmark::DoNotOptimize(copy);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_StateCopy);

// Ten stages of 180 columns for the checker: the rows given end at row 29.
PageValues Stage(std::vector<std::string> rows) {
  PageValues page;
  // The rows fill the bottom of the stage: with two rows given, top is kRows - 2, so the last row
  // lands at kRows - 1.
  const int top = kRows - static_cast<int>(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Each row is padded with dots or cut to 180 columns, then split into three 60-character
    // values. For example, row 28 sets map0-28, map1-28 and map2-28.
    rows[i].resize(180, '.');
    for (int part = 0; part < 3; ++part)
      page.Set("map" + std::to_string(part) + "-" + std::to_string(top + static_cast<int>(i)),
               rows[i].substr(static_cast<std::size_t>(part) * 60, 60));
  }
  page.Set("time_max", "0");
  return page;
}

std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

std::vector<std::pair<std::string, PageValues>> OwnStages() {
  const std::string floor(180, 'a');
  std::vector<std::pair<std::string, PageValues>> stages;
  // "..A", 170 dots and "8" make 174 characters; padding brings the row to 180, and the solid
  // floor sits under it.
  stages.push_back({"flat run", Stage({"..A" + std::string(170, '.') + "8", floor})});
  // Each 12-character piece is nine "a" followed by a three-cell gap, and 15 pieces fill exactly
  // 180 columns.
  stages.push_back({"pits of 3", Stage({"..A" + std::string(170, '.') + "8", Repeat("aaaaaaaaa...", 15)})});
  stages.push_back({"staircase up and down",
                    Stage({std::string(80, '.') + "aaaaaa", std::string(76, '.') + Repeat("a", 14),
                           std::string(72, '.') + Repeat("a", 22),
                           "..A" + std::string(65, '.') + Repeat("a", 30) + std::string(40, '.') + "8", floor})});
  // Ten 16-character pieces make 160 columns. With the 3-character start and 7-character end, the
  // row is 170 long before padding.
  stages.push_back({"turtles on the path", Stage({"..A" + Repeat("........B.....C.", 10) + "......8", floor})});
  stages.push_back({"spiky ones and spikes", Stage({"..A" + Repeat(".....G....5.....", 10) + "......8", floor})});
  stages.push_back({"water pool", Stage({"........." + std::string(60, '4'), "........." + std::string(60, '4'),
                                         "..A......" + std::string(60, '4') + "......8",
                                         "aaaaaaaaa" + std::string(60, '4') + Repeat("a", 100), floor})});
  stages.push_back({"a wall of six",
                    Stage({"........a", "........a", "........a", "........a", "........a", "..A.....a.8", floor})});
  stages.push_back({"walled-in star", Stage({"..A" + std::string(60, '.') + "aaa", std::string(63, '.') + "a8a",
                                             std::string(63, '.') + "aaa", floor})});
  stages.push_back(
      {"maze of ledges",
       Stage({std::string(40, '.') + "aaaa" + std::string(20, '.') + "aaaa........8", "", "",
              std::string(30, '.') + "aaaa" + std::string(14, '.') + "aaaa" + std::string(14, '.') + "aaaa", "", "",
              "..A" + std::string(17, '.') + "aaaa" + std::string(40, '.') + "aaaaaaaa",
              std::string(20, 'a') + std::string(50, '.') + Repeat("a", 110)})});
  stages.push_back(
      {"moving platform over a pit", Stage({"..A" + std::string(40, '.') + "L" + std::string(40, '.') + "8",
                                            std::string(40, 'a') + std::string(12, '.') + Repeat("a", 128)})});
  return stages;
}

void CheckerTable() {
  std::vector<std::pair<std::string, PageValues>> stages;
  const PageValues sample = SamplePage();
  for (int stage = 1; stage <= 4; ++stage) {
    PageValues page = sample;
    stages.push_back({"sample stage " + std::to_string(stage), page});
  }
  for (auto& own : OwnStages()) stages.push_back(std::move(own));
  std::vector<std::int64_t> times;
  std::printf("\n%-28s %-11s %8s %9s %10s %9s\n", "stage", "verdict", "frames", "seconds", "nodes", "peak MB");
  for (std::size_t i = 0; i < stages.size(); ++i) {
    // Sample pages keep their stage numbers 1 to 4, while each page from OwnStages is checked as
    // stage 1.
    const int number = i < 4 ? static_cast<int>(i) + 1 : 1;
    const StageVerdict verdict = CheckStage(stages[i].second, number, CheckOptions{});
    times.push_back(verdict.milliseconds);
    std::printf("%-28s %-11s %8u %9.2f %10llu %9.1f\n", stages[i].first.c_str(), VerdictName(verdict.verdict),
                verdict.frames, static_cast<double>(verdict.milliseconds) / 1000.0,
                static_cast<unsigned long long>(verdict.nodes), static_cast<double>(verdict.peakBytes) / (1 << 20));
  }
  // After sorting, the median is the middle element. With 4 sample stages and 10 own stages, that
  // is times[7], the upper of the two middle values.
  std::sort(times.begin(), times.end());
  std::printf("checker: median %.2f s, slowest %.2f s (goals: median 2 s, none over 10 s)\n",
              static_cast<double>(times[times.size() / 2]) / 1000.0, static_cast<double>(times.back()) / 1000.0);
}

} // namespace

int main(int argc, char** argv) {
  // BM_Replay joins the run only when both files are named; the two ratio pairs do not depend on
  // it.
  if (std::getenv("ZT_REPLAY_PAGE") && std::getenv("ZT_REPLAY_LOG"))
    benchmark::RegisterBenchmark("BM_Replay", BM_Replay);
  // Five interleaved repetitions make each ratio a ratio of medians; a repetitions flag on the
  // command line replaces the five.
  const int status = zt::bench::RunInterleavedWithRatios(
      argc, argv, {{"BM_Frame", "BM_GridCopy"}, {"BM_StateCopy", "BM_GridCopy"}}, 5);
  // A filtered run times only the benchmarks it names.
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]).rfind("--benchmark_filter", 0) == 0) return status;
  // The checker table runs after the benchmarks, and only in unfiltered runs. Its times come from
  // CheckStage itself, not from the benchmark library.
  CheckerTable();
  return status;
}
