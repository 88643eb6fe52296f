#include "app/ftp/FtpIcons.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace zt {
namespace {

// What is drawn on the sheet of a file's picture.
struct Sheet {
  const char* tag; // a short text on a coloured band; "" for none
  QColor tagColour;
  bool lines = false; // ruled like a text
};

Sheet SheetFor(FtpIcon icon) {
  switch (icon) {
    case FtpIcon::Text: return {"", {}, true};
    case FtpIcon::Php: return {"PHP", QColor(0x77, 0x7b, 0xb3)};
    case FtpIcon::Xml: return {"XML", QColor(0xe3, 0x79, 0x1c)};
    case FtpIcon::StyleSheet: return {"CSS", QColor(0x26, 0x4d, 0xe4)};
    case FtpIcon::Script: return {"JS", QColor(0xc9, 0xa0, 0x00)};
    case FtpIcon::Asp: return {"ASP", QColor(0x2e, 0x8b, 0x57)};
    case FtpIcon::Music: return {"\u266A", QColor(0xc0, 0x39, 0x6b)};
    case FtpIcon::Unknown: return {"?", QColor(0x80, 0x80, 0x80)};
    case FtpIcon::Folder:
    case FtpIcon::Document: break;
  }
  return {"", {}};
}

// A sheet of paper with a folded corner, `size` pixels square.
QPixmap DrawSheet(const Sheet& sheet, int size) {
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal unit = size / 16.0;
  const qreal left = 2.5 * unit, right = 13.5 * unit, top = 0.5 * unit, bottom = 15.5 * unit, fold = 4 * unit;
  QPainterPath page;
  page.moveTo(left, top);
  page.lineTo(right - fold, top);
  page.lineTo(right, top + fold);
  page.lineTo(right, bottom);
  page.lineTo(left, bottom);
  page.closeSubpath();
  painter.setPen(QPen(QColor(0x70, 0x70, 0x70), unit * 0.8));
  painter.setBrush(Qt::white);
  painter.drawPath(page);
  painter.drawPolyline(QPolygonF({{right - fold, top}, {right - fold, top + fold}, {right, top + fold}}));
  if (sheet.lines) {
    painter.setPen(QPen(QColor(0x50, 0x7d, 0xc8), unit));
    for (qreal y = 6.5; y < 14; y += 2.5)
      painter.drawLine(QPointF(left + 2 * unit, y * unit), QPointF(right - 2 * unit, y * unit));
  }
  if (*sheet.tag) {
    const QRectF band(0.5 * unit, 7.5 * unit, 15 * unit, 6.5 * unit);
    painter.setPen(Qt::NoPen);
    painter.setBrush(sheet.tagColour);
    painter.drawRoundedRect(band, unit, unit);
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPixelSize(static_cast<int>(5.5 * unit));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(band, Qt::AlignCenter, QString::fromUtf8(sheet.tag));
  }
  return picture;
}

} // namespace

QIcon FtpIconPicture(FtpIcon icon) {
  // A folder is the style's, as on the up-one-level button; files get
  // sheets of their own, the same on every desktop.
  if (icon == FtpIcon::Folder) return QApplication::style()->standardIcon(QStyle::SP_DirIcon);
  const Sheet sheet = SheetFor(icon);
  QIcon picture;
  for (const int size : {16, 32}) picture.addPixmap(DrawSheet(sheet, size));
  return picture;
}

} // namespace zt
