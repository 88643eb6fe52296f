// The edit layer against bare SetCell calls making the same change in the
// same run: a pen stroke of 1,000 cells, a fill of the whole stage and a
// full-screen maze, and undo plus redo of each. Goal: within 1.5 times.
// Then the autosave of a four-stage document against saving it as a
// project: the copy the user interface makes and the writing of the files
// on the autosave's own thread. Last, the memory a history of 10,000 steps
// holds against one copy of the four stages per step.

#include "BenchRatio.h"

#include "document/StageDocument.h"
#include "editor/core/BulkOperations.h"
#include "editor/core/DocumentEditor.h"
#include "editor/core/FloodFill.h"
#include "editor/core/Maze.h"

#include "formats/ProjectFile.h"
#include "formats/RecoveryStore.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace zt::bench {
namespace {

constexpr int kStrokeCells = 1000;
constexpr CellRect kFullScreen{0, 0, 178, 28};

MazeRandom FixedRandom() {
  return [state = std::uint32_t{12345}](int n) mutable {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) % static_cast<std::uint32_t>(n));
  };
}

// 1, 2, 1, 2, ...: every iteration changes every cell it touches.
class Alternate {
 public:
  TileCode operator()() { return static_cast<TileCode>(1 + (++count_ % 2)); }

 private:
  int count_ = 0;
};

void Stroke(StageDocument& doc, TileCode code) {
  for (int i = 0; i < kStrokeCells; ++i) {
    doc.SetCell(i % kStageWidth, i / kStageWidth, code);
    doc.SetModified(true);
  }
}

void PenBare(benchmark::State& state) {
  StageDocument doc;
  Alternate next;
  for (auto _ : state) Stroke(doc, next());
}

void PenEditLayer(benchmark::State& state) {
  StageDocument doc;
  DocumentEditor editor(doc);
  Alternate next;
  for (auto _ : state) {
    const TileCode code = next();
    editor.BeginStep();
    for (int i = 0; i < kStrokeCells; ++i) editor.ApplyCell("ペン", 0, i % kStageWidth, i / kStageWidth, code);
    editor.EndStep();
    editor.Reset();
  }
}

void FillBare(benchmark::State& state) {
  StageDocument doc;
  Alternate next;
  for (auto _ : state) {
    FloodFill(doc, {0, 0}, next(), std::nullopt);
    doc.SetModified(true);
  }
}

void FillEditLayer(benchmark::State& state) {
  StageDocument doc;
  DocumentEditor editor(doc);
  Alternate next;
  for (auto _ : state) {
    const TileCode code = next();
    editor.Record("塗りつぶし", [code](StageDocument& d) { FloodFill(d, {0, 0}, code, std::nullopt); });
    editor.Reset();
  }
}

void MazeBare(benchmark::State& state) {
  StageDocument doc;
  Alternate next;
  for (auto _ : state) {
    BuildMaze(doc, kFullScreen, next(), FixedRandom());
    doc.SetModified(true);
  }
}

void MazeEditLayer(benchmark::State& state) {
  StageDocument doc;
  DocumentEditor editor(doc);
  Alternate next;
  for (auto _ : state) {
    const TileCode code = next();
    editor.Record("迷路作成", [code](StageDocument& d) { BuildMaze(d, kFullScreen, code, FixedRandom()); });
    editor.Reset();
  }
}

// Undo and redo of one step made once; each iteration takes it back and
// applies it again.
void UndoRedo(benchmark::State& state, const std::function<void(DocumentEditor&)>& make) {
  StageDocument doc;
  DocumentEditor editor(doc);
  make(editor);
  for (auto _ : state) {
    editor.Undo();
    editor.Redo();
  }
}

void PenUndoRedo(benchmark::State& state) {
  UndoRedo(state, [](DocumentEditor& e) {
    e.BeginStep();
    for (int i = 0; i < kStrokeCells; ++i) e.ApplyCell("ペン", 0, i % kStageWidth, i / kStageWidth, 1);
    e.EndStep();
  });
}

void FillUndoRedo(benchmark::State& state) {
  UndoRedo(state, [](DocumentEditor& e) {
    e.Record("塗りつぶし", [](StageDocument& d) { FloodFill(d, {0, 0}, 1, std::nullopt); });
  });
}

void MazeUndoRedo(benchmark::State& state) {
  UndoRedo(state, [](DocumentEditor& e) {
    e.Record("迷路作成", [](StageDocument& d) { BuildMaze(d, kFullScreen, 1, FixedRandom()); });
  });
}

// A four-stage document with something in every cell, as a user's is.
StageDocument FourStages() {
  StageDocument doc;
  doc.ApplyDefaults();
  doc.stageType = StageType::FourStage;
  for (int s = 0; s < kStageCount; ++s)
    for (int x = 0; x < kStageWidth; ++x)
      for (int y = 0; y < kStageHeight; ++y)
        doc.stages[static_cast<std::size_t>(s)].at(x, y) = static_cast<TileCode>((x * 7 + y * 3 + s) % 66);
  doc.bookmarks = {"start,0,0", "goal,170,20"};
  doc.SetModified(true);
  return doc;
}

// A folder of its own under the system's temporary folder, removed at the end.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zt-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern + "/";
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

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

void ProjectSave(benchmark::State& state) {
  BenchFolder folder;
  StageDocument doc = FourStages();
  SilentDialogs dialogs;
  FileContext context{dialogs, {}};
  for (auto _ : state) WriteProject(doc, folder.path() + "game.zpp", {}, context);
}

// What the user interface does at an autosave: it copies the document,
// whose files are then written on another thread (Autosave below).
void AutosaveCopy(benchmark::State& state) {
  const StageDocument doc = FourStages();
  for (auto _ : state) {
    auto copy = std::make_shared<StageDocument>(doc);
    benchmark::DoNotOptimize(copy);
  }
}

void Autosave(benchmark::State& state) {
  BenchFolder folder;
  RecoveryStore store(folder.path() + "recovery/");
  const StageDocument doc = FourStages();
  for (auto _ : state) store.Write(doc);
}

void AutosaveEncrypted(benchmark::State& state) {
  BenchFolder folder;
  RecoveryStore store(folder.path() + "recovery/");
  const StageDocument doc = FourStages();
  for (auto _ : state) store.Write(doc, std::string("password"));
}

// The heap in use now, in bytes.
std::size_t HeapInUse() { return mallinfo2().uordblks; }

// The memory of 10,000 steps as a session makes them: pen strokes of 20
// cells, each ninth step a row filled and each fiftieth a full-screen maze,
// over four stages.
void PrintHistoryMemory() {
  StageDocument doc = FourStages();
  const std::size_t heapBefore = HeapInUse();
  std::size_t accounted = 0;
  {
    DocumentEditor editor(doc);
    for (int step = 0; editor.history().steps().size() < 10000; ++step) {
      doc.currentStage = step % kStageCount;
      const TileCode code = static_cast<TileCode>(1 + step % 60);
      if (step % 50 == 49) {
        editor.Record("迷路作成", [code](StageDocument& d) { BuildMaze(d, kFullScreen, code, FixedRandom()); });
      } else if (step % 9 == 8) {
        const int row = step % kStageHeight;
        editor.Record("一括塗りつぶし", [code, row](StageDocument& d) { FillBlock(d, RowBlock(row), code); });
      } else {
        editor.BeginStep();
        for (int i = 0; i < 20; ++i) editor.ApplyCell("ペン", doc.currentStage, (step + i) % kStageWidth, i, code);
        editor.EndStep();
      }
    }
    accounted = editor.history().MemoryUse();
    const std::size_t heap = HeapInUse() - heapBefore;
    const double snapshots = 10000.0 * sizeof(doc.stages);
    std::printf("History of %zu steps: %.1f KB held (%.1f KB on the heap), %.4f x a copy of the four stages per step\n",
                editor.history().steps().size(), static_cast<double>(accounted) / 1024,
                static_cast<double>(heap) / 1024, static_cast<double>(heap) / snapshots);
  }
}

BENCHMARK(PenBare);
BENCHMARK(PenEditLayer);
BENCHMARK(PenUndoRedo);
BENCHMARK(FillBare);
BENCHMARK(FillEditLayer);
BENCHMARK(FillUndoRedo);
BENCHMARK(MazeBare);
BENCHMARK(MazeEditLayer);
BENCHMARK(MazeUndoRedo);
BENCHMARK(ProjectSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(AutosaveCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(Autosave)->Unit(benchmark::kMicrosecond);
BENCHMARK(AutosaveEncrypted)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zt::bench

int main(int argc, char** argv) {
  zt::bench::PrintHistoryMemory();
  constexpr int kRepetitions = 5;
  return zt::bench::RunInterleavedWithRatios(argc, argv,
                                             {{"PenEditLayer", "PenBare"},
                                              {"PenUndoRedo", "PenBare"},
                                              {"FillEditLayer", "FillBare"},
                                              {"FillUndoRedo", "FillBare"},
                                              {"MazeEditLayer", "MazeBare"},
                                              {"MazeUndoRedo", "MazeBare"},
                                              {"AutosaveCopy", "ProjectSave"},
                                              {"Autosave", "ProjectSave"},
                                              {"AutosaveEncrypted", "ProjectSave"}},
                                             kRepetitions);
}
