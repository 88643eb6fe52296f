// Reading and writing game pages, against a baseline that only splits the
// page into lines and finds every "<PARAM NAME=\"" in them.

#include "BenchRatio.h"

#include "document/ShiftJisText.h"
#include "document/StageDocument.h"
#include "formats/HtmlReader.h"
#include "formats/HtmlWriter.h"
#include "formats/TextFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

namespace {

using namespace zt;

// Every question gets Yes and every message is dropped, so the timed reads need no user.
class SilentDialogs : public Dialogs {
 public:
  Answer Ask(const Question&) override { return Answer::Yes; }
  void Notify(std::string_view) override {}
  void Log(std::string_view) override {}
  void LogError(std::string_view, int) override {}
  void SetStatus(std::string_view) override {}
  void Pause(int) override {}
  std::optional<std::string> AskPassword() override { return std::nullopt; }
};

// Codes cycle through 0 to 65, so the page holds every tile. The offset by s makes each stage
// different from the others.
StageDocument FilledDocument(StageType type) {
  StageDocument doc;
  doc.ApplyDefaults();
  doc.stageType = type;
  for (int s = 0; s < kStageCount; ++s)
    for (int x = 0; x < kStageWidth; ++x)
      for (int y = 0; y < kStageHeight; ++y)
        doc.stages[static_cast<std::size_t>(s)].at(x, y) = static_cast<TileCode>((x * 5 + y * 3 + s) % 66);
  return doc;
}

std::string PageBytes(StageType type) {
  PageOptions options;
  options.comment = true;
  // Comments are switched on and lines are joined with CRLF; PageFile then writes these bytes to
  // disk.
  return JoinLinesCrLf(WriteHtml(FilledDocument(type), options));
}

// The four-stage page after one line of 1.3 MB holding tens of thousands of
// open tags, each of whose values runs to the line's end.
std::string LongLinePageBytes() {
  // At 26 bytes a piece, the loop appends exactly 50,000 pieces to reach 1,300,000 bytes. The
  // closing quote and bracket then end the line with CRLF, and the normal page follows.
  const std::string piece = R"(<PARAM NAME="x" VALUE="y" )";
  std::string line;
  while (line.size() < 1300000) line += piece;
  return line + "\">\r\n" + PageBytes(StageType::FourStage);
}

// A page file written once and kept for the whole run.
struct PageFile {
  PageFile(const std::string& name, std::string pageBytes) : bytes(std::move(pageBytes)) {
    // The name is fixed, so each run overwrites the file an earlier run left under that name.
    path = (std::filesystem::temp_directory_path() / ("zt-bench-" + name + ".htm")).string();
    WriteFileAtomically(path, bytes);
  }
  std::string path;
  std::string bytes;
};

const PageFile& Page(StageType type) {
  // These statics are built on first use, so a filtered run writes only the files its benchmarks
  // need. Both pages are declared together, so the first call for either type builds both.
  static const PageFile map("map", PageBytes(StageType::MapStage)), four("four", PageBytes(StageType::FourStage));
  return type == StageType::MapStage ? map : four;
}

const PageFile& LongLinePage() {
  static const PageFile page("long-line", LongLinePageBytes());
  return page;
}

void Baseline(benchmark::State& state, StageType type) {
  // The file is read back so the baseline splits the same bytes that ReadHtml is given.
  const std::string bytes = ReadFileBytes(Page(type).path);
  for (auto _ : state) {
    const std::vector<std::string> lines = SplitLines(bytes);
    // Searching on from at + 1 counts every occurrence on a line, not just the first.
    std::size_t tags = 0;
    for (const std::string& line : lines)
      for (std::size_t at = line.find("<PARAM NAME=\""); at != std::string::npos;
           at = line.find("<PARAM NAME=\"", at + 1))
        ++tags;
    benchmark::DoNotOptimize(tags);
  }
}

void ReadFile(benchmark::State& state, const PageFile& page) {
  SilentDialogs dialogs;
  FileContext context{dialogs, {}};
  StageDocument doc;
  for (auto _ : state) {
    // One document is reused across iterations, so each read overwrites the previous result.
    // Reading a cell afterwards keeps the read from being optimised away.
    ReadHtml(doc, page.path, context, {false});
    benchmark::DoNotOptimize(doc.stages[0].at(0, 0));
  }
}

void Read(benchmark::State& state, StageType type) { ReadFile(state, Page(type)); }

// The long-line page is the four-stage page with the long line in front, so its ratio against
// Read/four shows what the line alone costs.
void ReadLongLine(benchmark::State& state) { ReadFile(state, LongLinePage()); }

void Write(benchmark::State& state, StageType type) {
  const StageDocument doc = FilledDocument(type);
  PageOptions options;
  options.comment = true;
  // Only rendering is timed; joining the lines and writing to disk are left out.
  for (auto _ : state) benchmark::DoNotOptimize(WriteHtml(doc, options));
}

BENCHMARK_CAPTURE(Baseline, map, StageType::MapStage);
BENCHMARK_CAPTURE(Read, map, StageType::MapStage);
BENCHMARK_CAPTURE(Write, map, StageType::MapStage);
BENCHMARK_CAPTURE(Baseline, four, StageType::FourStage);
BENCHMARK_CAPTURE(Read, four, StageType::FourStage);
BENCHMARK_CAPTURE(Write, four, StageType::FourStage);
BENCHMARK(ReadLongLine);

} // namespace

int main(int argc, char** argv) {
  // Write is set against the same splitting baseline as Read, although Write never reads the file.
  return zt::bench::RunWithRatios(argc, argv,
                                  {{"Read/map", "Baseline/map"},
                                   {"Write/map", "Baseline/map"},
                                   {"Read/four", "Baseline/four"},
                                   {"Write/four", "Baseline/four"},
                                   {"ReadLongLine", "Read/four"}});
}
