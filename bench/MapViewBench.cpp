// Map view drawing, offscreen: a full rebuild of a 1024 x 768 view and a
// single pen edit, against the one block copy that presenting costs.

#include "BenchRatio.h"

#include "document/StageDocument.h"
#include "editor/map/MapView.h"
#include "editor/pattern/PatternImage.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace zt;

// Builds 32-pixel squares in 10 columns and 25 rows. Each square's hue steps 36 degrees per column
// and 14 per row, modulo 360, so neighbouring tiles draw in different colours.
QImage ColouredPattern() {
  QImage picture(PatternImage::kWidth, PatternImage::kHeight, QImage::Format_RGB32);
  QPainter painter(&picture);
  for (int column = 0; column < 10; ++column)
    for (int row = 0; row < 25; ++row)
      painter.fillRect(column * 32, row * 32, 32, 32, QColor::fromHsv((column * 36 + row * 14) % 360, 150, 220));
  return picture;
}

// A stage with every tile, marks and all, spread over it, and a view on it.
struct FilledView {
  // mini selects the view option under test. The current stage is filled through SetCell with
  // codes cycling 0 to 65.
  explicit FilledView(bool mini) {
    pattern.SetRaw(ColouredPattern(), qRgb(0, 0, 0));
    pattern.BuildSubstituted(qRgb(0, 255, 255));
    for (int x = 0; x < kStageWidth; ++x)
      for (int y = 0; y < kStageHeight; ++y) doc.SetCell(x, y, static_cast<TileCode>((x * 7 + y * 3) % 66));
    doc.loaded = true;
    MapViewOptions options;
    options.mini = mini;
    view.SetOptions(options);
    // The size matches the buffers in BlockCopy, so each ratio compares equal areas.
    view.resize(1024, 768);
  }
  StageDocument doc;
  // Declaration order matters: editor refers to doc, and view refers to editor and pattern, so
  // each is declared after what it uses.
  DocumentEditor editor{doc};
  PatternImage pattern;
  MapView view{editor, pattern};
};

void BlockCopy(benchmark::State& state) {
  // The source is filled once, outside the loop, so each iteration times only the copy.
  QImage buffer(1024, 768, QImage::Format_RGB32);
  buffer.fill(Qt::white);
  QImage screen(1024, 768, QImage::Format_RGB32);
  for (auto _ : state) {
    // A painter per iteration ends each copy when it leaves scope, before the next one starts.
    QPainter painter(&screen);
    painter.drawImage(0, 0, buffer);
    benchmark::DoNotOptimize(screen.constBits());
  }
}

void RebuildView(benchmark::State& state) {
  FilledView filled(state.range(0) != 0);
  // Both variants start from the same origin, so mini:0 and mini:1 rebuild the same part of the
  // stage.
  filled.view.SetOrigin(40, 5);
  for (auto _ : state) {
    filled.view.RebuildView();
    benchmark::DoNotOptimize(filled.view.backBuffer().constBits());
  }
}

void PenEdit(benchmark::State& state) {
  FilledView filled(false);
  filled.view.SetOrigin(40, 5);
  TileCode code = 27;
  for (auto _ : state) {
    filled.view.PenSetCell(code, 50, 10);
    // Alternating between the two codes makes every call a real change of cell (50, 10).
    code = code == 27 ? 61 : 27;
  }
}

BENCHMARK(BlockCopy);
BENCHMARK(RebuildView)->Arg(0)->Arg(1)->ArgName("mini");
BENCHMARK(PenEdit);

} // namespace

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  return zt::bench::RunWithRatios(
      argc, argv, {{"RebuildView/mini:0", "BlockCopy"}, {"RebuildView/mini:1", "BlockCopy"}, {"PenEdit", "BlockCopy"}});
}
