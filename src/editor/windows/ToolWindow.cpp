/*
 * Renders the tile palette into one image shown by a PictureBox, with a FrameShape highlight over
 * the selected slot and a read-only memo below. Slots are numbered row by row across lastColumn_ +
 * 1 columns. SlotOf and PaletteClicked share that numbering, so both must see the same
 * lastColumn_. DrawPalette first refreshes the column count from the width, then draws the tiles,
 * the highlight and the recent slots. The view's signals update the highlight, memo and recent
 * slots separately, and clicks and number keys go back to the view.
 */
#include "editor/windows/ToolWindow.h"

#include "document/StageDocument.h"
#include "editor/map/MapView.h"
#include "editor/map/RecentTileKey.h"
#include "editor/pattern/PatternImage.h"
#include "editor/windows/FrameShape.h"
#include "editor/windows/PictureBox.h"
#include "editor/windows/WindowToggle.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>

#include <algorithm>

namespace zt {
namespace {

constexpr QRgb kMemoColour = qRgb(0xC0, 0xFF, 0xC0);

// The last column whose slot lies wholly inside the window's width.
int LastColumnFor(int clientWidth) { return std::max(clientWidth / ToolWindow::kSlotSize, 1) - 1; }

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

} // namespace

ToolWindow::ToolWindow(const StageDocument& doc, const PatternImage& pattern, MapView& view, QWidget* parent)
    : QWidget(parent, Qt::Tool), doc_(doc), pattern_(pattern), view_(view),
      picture_(kClientWidth, kPictureHeight, QImage::Format_RGB32), lastColumn_(LastColumnFor(kClientWidth)) {
  setObjectName("ToolWindow");
  setWindowTitle("Tool Window");
  setFixedSize(kClientWidth, kClientHeight);
  picture_.fill(Qt::white);

  timg_ = new PictureBox(picture_, "timg", this);
  timg_->move(0, 0);
  selected_ = new FrameShape(FrameShape::Inside::CrossHatchMask, "Selected", timg_);
  selected_->resize(kSlotSize, kSlotSize);

  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName("Memo");
  memo_->setReadOnly(true);
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette colours = memo_->palette();
  colours.setColor(QPalette::Base, QColor(kMemoColour));
  colours.setColor(QPalette::Text, Qt::black);
  memo_->setPalette(colours);
  memo_->setGeometry(0, kPictureHeight, kClientWidth, kClientHeight - kPictureHeight);

  connect(timg_, &PictureBox::pressed, this, [this](QPoint at, Qt::MouseButton) { PaletteClicked(at); });
  connect(&view_, &MapView::selectedTileChanged, this, &ToolWindow::ShowSelectedTile);
  connect(&view_, &MapView::recentTilesChanged, this, &ToolWindow::DrawRecentTiles);
  // Sets the highlight and memo at construction. Until the first DrawPalette, SlotOf uses the
  // column count for the fixed width.
  ShowSelectedTile(view_.selectedTile());
}

QPoint ToolWindow::SlotOf(int code) const {
  const int columns = lastColumn_ + 1;
  // With 10 columns, code 23 lies in column 3, row 2, which is pixel (96, 64).
  return {kSlotSize * (code % columns), kSlotSize * (code / columns)};
}

void ToolWindow::DrawPalette() {
  if (!doc_.loaded) return;
  // Recomputed from the current width before any drawing; every slot position drawn afterwards
  // depends on it.
  lastColumn_ = LastColumnFor(width());
  const MapViewOptions& options = view_.options();
  const PlatformLook platforms = doc_.Platforms(options.ugokuyukaView);
  QPainter painter(&picture_);
  for (int code = 0; code <= kLastTileCode; ++code) {
    const auto tile = static_cast<TileCode>(code);
    const PatternCell cell = TilePatternCell(tile, platforms);
    const QPoint slot = SlotOf(code);
    // The raw picture: transparent pixels show in the transparent colour.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(slot, QSize(kSlotSize, kSlotSize)), pattern_.raw(),
                      QRect(cell.x, cell.y, cell.width, cell.height));
    // Blending is restored so that the marks drawn next lie over the tile.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    tileText_.DrawMark(painter, slot, tile, options.mini, options);
  }
  painter.end();
  // The column count may have changed: the highlight moves with its tile.
  ShowSelectedTile(view_.selectedTile());
  DrawRecentTiles();
}

void ToolWindow::DrawRecentTiles() {
  if (!doc_.loaded) return;
  // With 7 rows of 10 slots there are 70 places; the tile slots, kLastTileCode + 1 of them, are
  // subtracted.
  const int freeSlots = (kPictureHeight / kSlotSize) * (lastColumn_ + 1) - (kLastTileCode + 1);
  const std::vector<TileCode>& recent = view_.recentTiles().tiles();
  const PlatformLook platforms = doc_.Platforms(view_.options().ugokuyukaView);
  QPainter painter(&picture_);
  QFont font = painter.font();
  font.setPixelSize(9);
  font.setBold(true);
  painter.setFont(font);
  // There are never more places than RecentTiles holds or than are free, so drawing stays inside
  // the picture.
  for (int place = 0; place < std::min(freeSlots, RecentTiles::kSize); ++place) {
    const QRect slot(SlotOf(kLastTileCode + 1 + place), QSize(kSlotSize, kSlotSize));
    painter.fillRect(slot, Qt::white);
    // Each place is whitened first, so places beyond the recent list turn blank instead of keeping
    // an old tile.
    if (place >= static_cast<int>(recent.size())) continue;
    const PatternCell cell = TilePatternCell(recent[static_cast<std::size_t>(place)], platforms);
    painter.drawImage(slot, pattern_.raw(), QRect(cell.x, cell.y, cell.width, cell.height));
    // The number key that picks it, in the slot's corner.
    const QRect corner(slot.right() - 9, slot.bottom() - 10, 10, 11);
    painter.fillRect(corner, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(corner, Qt::AlignCenter, QString::number(place + 1));
  }
  painter.end();
  timg_->update();
}

void ToolWindow::ShowSelectedTile(int code) {
  selected_->move(SlotOf(code));
  const auto tile = static_cast<TileCode>(code);
  memo_->clear();
  memo_->appendPlainText(QString(QChar::fromLatin1(TileCodeToChar(tile))));
  memo_->appendPlainText(Utf8(TileName(tile)));
}

void ToolWindow::PaletteClicked(QPoint at) {
  // Integer division maps a pixel to its slot, so (70, 40) is column 2, row 1.
  const int column = at.x() / kSlotSize, row = at.y() / kSlotSize;
  // The strip right of the last column belongs to no slot.
  if (at.x() < 0 || at.y() < 0 || column > lastColumn_) return;
  const int index = column + row * (lastColumn_ + 1);
  // Indices past the last tile count from 0 among the recent places; DrawRecentTiles labels the
  // same places from 1.
  if (index > kLastTileCode) view_.PickRecentTile(index - kLastTileCode - 1);
  else view_.SelectTile(static_cast<TileCode>(index));
}

void ToolWindow::Toggle() {
  if (doc_.loaded) ToggleWindow(*this);
}

void ToolWindow::SetStayOnTop(bool onTop) {
  // Visibility is read before the flag change so that the window is shown again only if it was
  // showing.
  const bool shown = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  // Changing a window flag hides the window.
  if (shown) show();
}

void ToolWindow::keyPressEvent(QKeyEvent* event) {
  // F1 toggles from inside this window too. Other keys go to RecentTileKey, and keys it does not
  // map go on to QWidget.
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) Toggle();
  else if (const std::optional<int> place = RecentTileKey(*event)) view_.PickRecentTile(*place);
  else QWidget::keyPressEvent(event);
}

} // namespace zt
