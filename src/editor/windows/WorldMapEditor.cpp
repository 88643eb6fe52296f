/*
 * Implements the world-map editor: a frame image with the map picture and world tiles drawn over
 * it, a list of world codes to paint with, and a button that reloads the picture. A left press
 * opens an editor step once, each press or left drag applies one cell change through the
 * DocumentEditor, and the left release ends the step, so a whole stroke undoes at once. The editor
 * listener redraws the frame for every edit that carries world changes, so painting, undo and redo
 * all show through DrawMap.
 */
#include "editor/windows/WorldMapEditor.h"

#include "document/StageDocument.h"
#include "editor/core/DocumentEditor.h"
#include "editor/pattern/PatternImage.h"
#include "editor/pattern/PatternLoader.h"
#include "editor/windows/PictureBox.h"
#include "formats/Dialogs.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include <utility>

namespace zt {
namespace {

// Columns and rows start at the margin; division truncates toward zero, so
// the margin before the first column or row falls into it.
int WorldIndexAt(int pixel) { return (pixel - kWorldMargin) / kWorldCellPixels; }

} // namespace

std::optional<CellPos> WorldCellAt(QPoint pointer) {
  const CellPos cell{WorldIndexAt(pointer.x()), WorldIndexAt(pointer.y())};
  // A pointer off the world grid on any side gives nothing, and callers then skip it.
  if (!InWorld(cell.x, cell.y)) return std::nullopt;
  return cell;
}

// A window of its parent, which it stays above.
WorldMapEditor::WorldMapEditor(DocumentEditor& editor, const PatternImage& pattern, WorldMapPicture& picture,
                               PicturePath picturePath, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowMinMaxButtonsHint), editor_(editor), doc_(editor.document()),
      pattern_(pattern), picture_(picture), picturePath_(std::move(picturePath)), dialogs_(dialogs),
      frame_(kAreaWidth, kAreaHeight, QImage::Format_RGB32) {
  setObjectName("WorldMapEditor");
  setWindowTitle(QString::fromUtf8("地図"));
  frame_.fill(Qt::white);
  pictureBox_ = new PictureBox(frame_, "PaintBox1", this);

  list_ = new QListWidget(this);
  list_->setObjectName("ListBox1");
  list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  for (int code = 0; code <= kLastWorldCode; ++code) {
    const std::string_view entry = WorldListEntry(static_cast<WorldCode>(code));
    list_->addItem(QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size())));
  }
  // Row 0 is current at the start, so a first stroke paints with code 0.
  list_->setCurrentRow(0);
  // Every entry in sight, without scrolling.
  list_->setFixedSize(list_->sizeHintForColumn(0) + 2 * list_->frameWidth() + 8,
                      list_->sizeHintForRow(0) * list_->count() + 2 * list_->frameWidth());

  auto* button1 = new QPushButton(QString::fromUtf8("地図画像の更新"), this);
  button1->setObjectName("Button1");

  auto* layout = new QGridLayout(this);
  layout->addWidget(pictureBox_, 0, 0, 2, 1, Qt::AlignTop);
  layout->addWidget(list_, 0, 1);
  layout->addWidget(button1, 1, 1);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(pictureBox_, &PictureBox::pressed, this, &WorldMapEditor::Pressed);
  connect(pictureBox_, &PictureBox::moved, this, [this](QPoint at, Qt::MouseButtons held) {
    if (held & Qt::LeftButton) PaintCell(at);
  });
  connect(pictureBox_, &PictureBox::released, this, [this](Qt::MouseButton button) {
    // std::exchange clears the stroke flag and returns its old value, so EndStep runs only for a
    // release that ends a stroke begun here.
    if (button != Qt::LeftButton || !std::exchange(stroke_, false)) return;
    editor_.EndStep();
  });
  connect(button1, &QPushButton::clicked, this, &WorldMapEditor::ReloadPicture);
  // Every change of the world map shows, undo and redo included.
  editor_.AddListener([self = QPointer<WorldMapEditor>(this)](const DocumentEdit& edit) {
    // Edits without world changes, such as cell or bookmark edits, leave the map as drawn.
    if (self && !edit.world.empty()) self->DrawMap();
  });
}

void WorldMapEditor::DrawMap() {
  {
    // A picture of another size (a BMP keeps its own) covers what it covers;
    // the rest of the area stays white.
    QPainter painter(&frame_);
    frame_.fill(Qt::white);
    painter.drawImage(0, 0, picture_.image());
  }
  // Cells of code 0 keep what the picture shows; only nonzero codes get a tile drawn over them.
  for (int col = 0; col < kWorldWidth; ++col)
    for (int row = 0; row < kWorldHeight; ++row)
      if (const WorldCode code = doc_.world.at(col, row); code != 0) DrawTile(col, row, code);
  pictureBox_->update();
}

void WorldMapEditor::DrawTile(int col, int row, WorldCode code) {
  const std::optional<PatternCell> cell = WorldPatternCell(code);
  if (!cell) return;
  // Pixels of the transparent colour keep the background already in the
  // frame; every other pixel is the tile's.
  const QImage& raw = pattern_.raw();
  // Alpha is forced to full on both sides of the comparison, so only the colour channels decide
  // transparency.
  const QRgb transparent = pattern_.transparentColour() | 0xFF000000u;
  // This is the inverse of WorldIndexAt: the margin plus col or row whole cells.
  const int left = kWorldMargin + kWorldCellPixels * col, top = kWorldMargin + kWorldCellPixels * row;
  for (int dy = 0; dy < kWorldCellPixels; ++dy) {
    // Each row of the tile is copied pixel by pixel from its place in the raw pattern to its cell
    // in the frame.
    const auto* source = reinterpret_cast<const QRgb*>(raw.constScanLine(cell->y + dy)) + cell->x;
    auto* target = reinterpret_cast<QRgb*>(frame_.scanLine(top + dy)) + left;
    for (int dx = 0; dx < kWorldCellPixels; ++dx)
      if ((source[dx] | 0xFF000000u) != transparent) target[dx] = source[dx];
  }
}

void WorldMapEditor::Pressed(QPoint at, Qt::MouseButton button) {
  if (button == Qt::LeftButton) {
    // A step is opened only when no stroke is open, so a second press before a release does not
    // open another.
    if (!std::exchange(stroke_, true)) editor_.BeginStep();
    PaintCell(at);
  } else if (button == Qt::RightButton) {
    PickCell(at);
  }
}

void WorldMapEditor::PaintCell(QPoint at) {
  const std::optional<CellPos> cell = WorldCellAt(at);
  // The list row is the world code, since the list was filled in code order starting at 0.
  const int selected = list_->currentRow();
  if (!cell || selected < 0) return;
  const WorldCellChange change{static_cast<std::uint8_t>(cell->x), static_cast<std::uint8_t>(cell->y), 0,
                               static_cast<WorldCode>(selected)};
  editor_.Apply({"地図", {}, {change}, {}}); // drawn by the listener above
}

void WorldMapEditor::PickCell(QPoint at) {
  const std::optional<CellPos> cell = WorldCellAt(at);
  if (!cell) return;
  const WorldCode code = doc_.world.at(cell->x, cell->y);
  // A code beyond the list leaves the selection unchanged.
  if (code <= kLastWorldCode) list_->setCurrentRow(code);
}

void WorldMapEditor::ReloadPicture() {
  const std::string path = picturePath_();
  // The map is redrawn even after a failed load, with whatever the picture now holds.
  if (!LoadWorldMapPicture(picture_, path)) dialogs_.Notify("地図画像を読み込めませんでした。\r\n" + path);
  DrawMap();
}

void WorldMapEditor::showEvent(QShowEvent* event) {
  // The frame is rebuilt on every show, so it reflects the document and picture as they are at
  // that moment.
  DrawMap();
  QWidget::showEvent(event);
}

} // namespace zt
