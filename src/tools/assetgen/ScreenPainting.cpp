/*
 * Painting helpers for the full-screen pictures: gradient skies, enlarged pattern sprites,
 * outlined pixel-font and system-font text, and star bursts. Each one draws straight onto the
 * painter or image it is given.
 */
#include "ScreenPainting.h"

#include <QFont>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace zt::art {

void BandedGradient(PixelPainter& p, int y0, int y1, QColor top, QColor bottom, int bands) {
  const int rows = y1 - y0;
  for (int band = 0; band < bands; ++band) {
    // t runs from 0 for the first band to 1 for the last, so the end bands get exactly `top` and
    // `bottom`. With a single band t stays 0, and with zero bands nothing is drawn.
    const double t = bands > 1 ? static_cast<double>(band) / (bands - 1) : 0.0;
    const QColor colour(static_cast<int>(top.red() + (bottom.red() - top.red()) * t),
                        static_cast<int>(top.green() + (bottom.green() - top.green()) * t),
                        static_cast<int>(top.blue() + (bottom.blue() - top.blue()) * t));
    // Integer division splits the rows without gaps. For 320 rows and 12 bands, band 0 covers rows
    // 0..25 and band 1 covers rows 26..52.
    const int from = y0 + rows * band / bands, to = y0 + rows * (band + 1) / bands;
    p.Fill(0, from, p.width(), to - from, colour);
  }
}

void StampSprite(PixelPainter& p, int width, int height, const std::function<void(PixelPainter&)>& draw, int x, int y,
                 int scale) {
  QImage sprite = Transparent(width, height);
  PixelPainter painter(sprite);
  draw(painter);
  // QImage::scaled with its default arguments ignores aspect ratio and uses fast, nearest-pixel
  // scaling, so each source pixel becomes a sharp scale×scale square.
  p.Stamp(sprite.scaled(width * scale, height * scale), x, y);
}

void BannerText(PixelPainter& p, int centreX, int y, std::string_view text, int scale, QColor fill, QColor outline) {
  const int x = centreX - PixelPainter::TextWidth(text, scale) / 2;
  // The shadow offset is at least 2, plus another 2 pixels. At scale 10 it lands 7 pixels down and
  // right, and at scale 2 it lands 4.
  const int shadow = std::max(2, scale / 2);
  p.Text(x + shadow + 2, y + shadow + 2, text, outline, scale);
  // Nine copies at offsets of −2, 0 and +2 form the outline. The fill drawn last covers the centre
  // copy.
  for (int dy = -2; dy <= 2; dy += 2)
    for (int dx = -2; dx <= 2; dx += 2) p.Text(x + dx, y + dy, text, outline, scale);
  p.Text(x, y, text, fill, scale);
}

void FontText(QImage& image, int centreX, int baseline, const QString& text, int pixelSize, QColor fill,
              QColor outline) {
  QFont font("IPAPGothic");
  font.setPixelSize(pixelSize);
  font.setBold(true);
  font.setStyleStrategy(QFont::NoAntialias);
  QPainter painter(&image);
  painter.setFont(font);
  const int x = centreX - painter.fontMetrics().horizontalAdvance(text) / 2;
  painter.setPen(outline);
  // Every offset in the 5×5 square around the text is drawn in the outline colour before the fill.
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) painter.drawText(x + dx, baseline + dy, text);
  painter.setPen(fill);
  painter.drawText(x, baseline, text);
}

void Sparkle(PixelPainter& p, int x, int y, int radius, QColor colour) {
  for (int ray = 0; ray < 8; ++ray) {
    const double angle = ray * std::numbers::pi / 4;
    // Each of the 8 rays runs from a third of the radius out to the full radius. With radius 22
    // the rays start 7 pixels from the centre.
    const int inner = radius / 3;
    p.Line(x + static_cast<int>(std::lround(inner * std::cos(angle))),
           y + static_cast<int>(std::lround(inner * std::sin(angle))),
           x + static_cast<int>(std::lround(radius * std::cos(angle))),
           y + static_cast<int>(std::lround(radius * std::sin(angle))), colour, 2);
  }
  p.Fill(x - 1, y - 1, 3, 3, colour);
}

} // namespace zt::art
