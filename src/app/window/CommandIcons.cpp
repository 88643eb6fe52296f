/*
 * Paints the 16 by 16 menu and toolbar icons of the commands with QPainter instead of loading
 * image files. DrawingFor maps a command to a drawing function. Painted runs that function on a
 * transparent pixmap with antialiasing and a dark one-pixel pen already set. CommandIcon returns
 * an empty QIcon for any command with no drawing, and RedoIcon paints the undo arrow through a
 * left-right mirror.
 */
#include "app/window/CommandIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zt {
namespace {

using Draw = void (*)(QPainter&);

// A sheet with its top right corner cut off; the two lines draw the fold from (10, 1) down to (10,
// 4) and across to (13, 4).
void Page(QPainter& p) {
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygon({{3, 1}, {10, 1}, {13, 4}, {13, 14}, {3, 14}}));
  p.drawLine(10, 1, 10, 4);
  p.drawLine(10, 4, 13, 4);
}
void Folder(QPainter& p) {
  p.setBrush(QColor(240, 200, 80));
  p.drawPolygon(QPolygon({{1, 4}, {6, 4}, {7, 5}, {14, 5}, {14, 13}, {1, 13}}));
}
// A filled square with two white rectangles, one touching the top edge and one touching the bottom
// edge.
void Disk(QPainter& p) {
  p.setBrush(QColor(60, 90, 170));
  p.drawRect(2, 2, 12, 12);
  p.setBrush(Qt::white);
  p.drawRect(5, 2, 6, 4);
  p.drawRect(4, 9, 8, 5);
}
// With down, the shaft runs from y 1 to 7 and the head's tip is at (7, 13); otherwise the tip is
// at (7, 1) and the shaft runs from y 7 to 13, both spanning x 2 to 13.
void Arrow(QPainter& p, bool down) {
  p.setBrush(QColor(40, 140, 60));
  const QPolygon arrow = down ? QPolygon({{5, 1}, {10, 1}, {10, 7}, {13, 7}, {7, 13}, {2, 7}, {5, 7}})
                              : QPolygon({{7, 1}, {13, 7}, {10, 7}, {10, 13}, {5, 13}, {5, 7}, {2, 7}});
  p.drawPolygon(arrow);
}
// The horizontal line and the narrower ellipse split the filled circle into the lines of a globe.
void Globe(QPainter& p) {
  p.setBrush(QColor(120, 180, 240));
  p.drawEllipse(2, 2, 12, 12);
  p.drawLine(2, 8, 14, 8);
  p.drawEllipse(5, 2, 6, 12);
}
void Scissors(QPainter& p) {
  p.drawEllipse(2, 10, 4, 4);
  p.drawEllipse(10, 10, 4, 4);
  p.drawLine(5, 10, 11, 2);
  p.drawLine(11, 10, 5, 2);
}
void TwoPages(QPainter& p) {
  p.setBrush(Qt::white);
  p.drawRect(2, 2, 8, 9);
  p.drawRect(6, 5, 8, 9);
}
void Clipboard(QPainter& p) {
  p.setBrush(QColor(200, 160, 110));
  p.drawRect(3, 3, 10, 11);
  p.setBrush(Qt::white);
  p.drawRect(6, 1, 4, 3);
  p.drawRect(5, 6, 6, 6);
}
// The curve is drawn with no brush so it stays an open stroke; the black triangle then puts the
// head at its left end, with the tip at x 1.
void UndoArrow(QPainter& p) {
  QPainterPath path;
  path.moveTo(4, 6);
  path.cubicTo(8, 2, 14, 4, 13, 11);
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygon({{1, 7}, {6, 3}, {6, 9}}));
}
void Reload(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  // Qt arc angles are in sixteenths of a degree: the arc starts at 30 degrees and sweeps 300,
  // leaving a 60-degree gap on the right, where the arrowhead sits near the top.
  p.drawArc(2, 2, 12, 12, 30 * 16, 300 * 16);
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygon({{13, 1}, {14, 6}, {9, 5}}));
}
void Play(QPainter& p) {
  p.setBrush(QColor(220, 60, 40));
  p.drawPolygon(QPolygon({{4, 2}, {13, 8}, {4, 14}}));
}
void Pen(QPainter& p) {
  p.setBrush(QColor(250, 210, 80));
  p.drawPolygon(QPolygon({{11, 1}, {14, 4}, {5, 13}, {2, 14}, {3, 11}}));
}
void Select(QPainter& p) {
  // The dashed pen replaces the pen Painted set; each icon has its own painter, so no other
  // drawing sees it.
  p.setPen(QPen(Qt::black, 1, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawRect(2, 2, 11, 11);
}
void Bucket(QPainter& p) {
  p.setBrush(QColor(80, 150, 230));
  p.drawPolygon(QPolygon({{2, 7}, {8, 1}, {14, 7}, {8, 13}}));
}
void Square(QPainter& p) {
  p.setBrush(QColor(120, 200, 120));
  p.drawRect(2, 3, 12, 10);
}
void Star(QPainter& p) {
  p.setBrush(QColor(250, 190, 40));
  p.drawPolygon(QPolygon({{8, 1}, {10, 6}, {15, 6}, {11, 9}, {12, 14}, {8, 11}, {4, 14}, {5, 9}, {1, 6}, {6, 6}}));
}
void Flag(QPainter& p) {
  p.drawLine(3, 1, 3, 14);
  p.setBrush(QColor(230, 60, 60));
  p.drawPolygon(QPolygon({{3, 1}, {13, 4}, {3, 8}}));
}
void Bookmark(QPainter& p) {
  p.setBrush(QColor(230, 90, 120));
  p.drawPolygon(QPolygon({{4, 1}, {12, 1}, {12, 14}, {8, 10}, {4, 14}}));
}
// The white plus is two pixels wide; the pen is changed only after Bookmark, so the bookmark keeps
// the dark outline.
void BookmarkAdd(QPainter& p) {
  Bookmark(p);
  p.setPen(QPen(Qt::white, 2));
  p.drawLine(8, 3, 8, 8);
  p.drawLine(6, 5, 10, 5);
}
// A rubber stamp: handle, block and the print under it.
void RubberStamp(QPainter& p) {
  p.setBrush(QColor(150, 100, 60));
  p.drawRect(6, 1, 4, 5);
  p.setBrush(QColor(200, 60, 60));
  p.drawRect(2, 6, 12, 4);
  p.drawRect(2, 12, 12, 2);
}
// The stamp's print with holes: the cells it leaves as they are.
void HollowStamp(QPainter& p) {
  // The white squares are drawn with no pen, so they cut gaps into the lower bar without an
  // outline.
  RubberStamp(p);
  p.setBrush(Qt::white);
  p.setPen(Qt::NoPen);
  p.drawRect(4, 12, 2, 2);
  p.drawRect(9, 12, 2, 2);
}
// Two triangles facing each other across a dashed mirror line.
void MirrorLeftRight(QPainter& p) {
  // The filled triangle points right to x 6 and the white one points left to x 10, each two pixels
  // from the dashed line at x 8.
  p.setBrush(QColor(80, 150, 230));
  p.drawPolygon(QPolygon({{1, 3}, {6, 8}, {1, 13}}));
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygon({{15, 3}, {10, 8}, {15, 13}}));
  p.setPen(QPen(Qt::black, 1, Qt::DashLine));
  p.drawLine(8, 1, 8, 15);
}
// The transform swaps x and y, so the picture is reflected over the diagonal: the triangles end up
// above and below, and the mirror line lies across at y 8.
void MirrorUpDown(QPainter& p) {
  p.setTransform(QTransform(0, 1, 1, 0, 0, 0), true); // the left-right mirror turned on its side
  MirrorLeftRight(p);
}
void Magnifier(QPainter& p) {
  p.setBrush(QColor(220, 240, 255));
  p.drawEllipse(1, 1, 10, 10);
  p.setPen(QPen(QColor(40, 40, 40), 2));
  p.drawLine(10, 10, 14, 14);
}
// The minus sign goes back to a one-pixel pen after Magnifier left a two-pixel pen for the handle.
void MagnifierMinus(QPainter& p) {
  Magnifier(p);
  p.setPen(QPen(QColor(40, 40, 40), 1));
  p.drawLine(4, 6, 8, 6);
}
// The plus is the minus with a vertical bar added; the one-pixel pen set by MagnifierMinus is
// still active.
void MagnifierPlus(QPainter& p) {
  MagnifierMinus(p);
  p.drawLine(6, 4, 6, 8);
}
// Two tiles and the arrow from one to the other.
void ReplaceTiles(QPainter& p) {
  p.setBrush(QColor(200, 90, 60));
  p.drawRect(1, 1, 6, 6);
  p.setBrush(QColor(250, 200, 60));
  p.drawEllipse(9, 9, 6, 6);
  p.drawLine(5, 11, 8, 11);
  p.drawLine(11, 5, 11, 8);
  p.setBrush(QColor(40, 40, 40));
  p.drawPolygon(QPolygon({{9, 4}, {13, 4}, {11, 7}}));
}
// These forward to shared drawings: Open gets the folder, LoadHtmlFile the down arrow and
// MakeHtmlFile the up arrow.
void Open(QPainter& p) { Folder(p); }
void LoadPage(QPainter& p) { Arrow(p, true); }
void WritePage(QPainter& p) { Arrow(p, false); }

// Returns nullptr for a command with no drawing, such as Redo, whose icon comes from RedoIcon
// instead.
Draw DrawingFor(Command command) {
  switch (command) {
    case Command::New: return Page;
    case Command::Open: return Open;
    case Command::Save: return Disk;
    case Command::LoadHtmlFile: return LoadPage;
    case Command::MakeHtmlFile: return WritePage;
    case Command::LoadHtmlFromNet: return Globe;
    case Command::Cut: return Scissors;
    case Command::Copy: return TwoPages;
    case Command::Paste: return Clipboard;
    case Command::Undo: return UndoArrow;
    case Command::Refresh: return Reload;
    case Command::TestPlay: return Play;
    case Command::PenTool: return Pen;
    case Command::SelectTool: return Select;
    case Command::FillTool: return Bucket;
    case Command::RectangleTool: return Square;
    case Command::SpecialSwitch: return Star;
    case Command::GoToStart: return Flag;
    case Command::ShowBookmarks: return Bookmark;
    case Command::AddBookmark: return BookmarkAdd;
    case Command::StampMode: return RubberStamp;
    case Command::TransparentStamp: return HollowStamp;
    case Command::FlipLeftRight: return MirrorLeftRight;
    case Command::FlipUpDown: return MirrorUpDown;
    case Command::FindReplaceTiles: return ReplaceTiles;
    case Command::ZoomIn: return MagnifierPlus;
    case Command::ZoomOut: return MagnifierMinus;
    default: return nullptr;
  }
}

// With mirrored, the transform maps x to 16 - x, so the drawing is flipped left to right: a point
// at x 1 lands at x 15.
QIcon Painted(Draw draw, bool mirrored) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(40, 40, 40), 1));
  if (mirrored) painter.setTransform(QTransform(-1, 0, 0, 1, 16, 0));
  draw(painter);
  // The painter is ended before the pixmap becomes an icon, so every stroke is already on the
  // pixmap.
  painter.end();
  return QIcon(pixmap);
}

} // namespace

// An empty QIcon leaves the action with no icon.
QIcon CommandIcon(Command command) {
  const Draw draw = DrawingFor(command);
  return draw ? Painted(draw, false) : QIcon();
}

// Under the mirror the undo arrow's head moves from x 1 on the left to x 15 on the right.
QIcon RedoIcon() { return Painted(UndoArrow, true); }

} // namespace zt
