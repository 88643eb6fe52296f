// The edit layer against bare SetCell calls making the same change in the
// same run: a pen stroke of 1,000 cells, a fill of the whole stage and a
// full-screen maze, and undo plus redo of each. Goal: within 1.5 times.

#include "BenchRatio.h"

#include "document/StageDocument.h"
#include "editor/core/DocumentEditor.h"
#include "editor/core/FloodFill.h"
#include "editor/core/Maze.h"

#include <benchmark/benchmark.h>

#include <cstdint>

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
  UndoRedo(state,
           [](DocumentEditor& e) { e.Record("塗りつぶし", [](StageDocument& d) { FloodFill(d, {0, 0}, 1, std::nullopt); }); });
}

void MazeUndoRedo(benchmark::State& state) {
  UndoRedo(state, [](DocumentEditor& e) {
    e.Record("迷路作成", [](StageDocument& d) { BuildMaze(d, kFullScreen, 1, FixedRandom()); });
  });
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

} // namespace
} // namespace zt::bench

int main(int argc, char** argv) {
  return zt::bench::RunWithRatios(argc, argv,
                                  {{"PenEditLayer", "PenBare"},
                                   {"PenUndoRedo", "PenBare"},
                                   {"FillEditLayer", "FillBare"},
                                   {"FillUndoRedo", "FillBare"},
                                   {"MazeEditLayer", "MazeBare"},
                                   {"MazeUndoRedo", "MazeBare"}});
}
