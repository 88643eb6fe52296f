/*
 * Reads a picture with Qt, turns it into GIF bytes and saves them. ConvertToGif flattens the
 * picture to RGB32 with Opaque, encodes it and decodes the bytes back so callers can see what the
 * GIF holds. SaveGif refuses an empty encoding before writing atomically. ConvertPictureFile
 * chains read, convert and save, and CountColours feeds the window's summary.
 */
#include "tools/imgconv/GifConversion.h"

#include "editor/pattern/GifCodec.h"
#include "formats/FileError.h"
#include "formats/TextFile.h"

#include <QImageReader>

#include <unordered_set>

namespace zt::imgconv {
namespace {

// The picture in RGB32; see ConvertToGif for what becomes of its alpha.
QImage Opaque(const QImage& picture, std::optional<QRgb> transparent) {
  // Without a transparent colour or an alpha channel, the format conversion alone drops alpha.
  // Otherwise a pixel with alpha below 128 becomes the transparent colour and every other pixel is
  // forced opaque: alpha 127 turns transparent, while alpha 128 keeps its RGB.
  if (!transparent || !picture.hasAlphaChannel()) return picture.convertToFormat(QImage::Format_RGB32);
  QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] = qAlpha(line[x]) < 128 ? *transparent : line[x] | 0xFF000000u;
  }
  return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QImage ReadPicture(const std::string& path) {
  QImageReader reader(QString::fromStdString(path));
  QImage picture = reader.read();
  // A null image means the read failed; the reader's error string is added after the path.
  if (picture.isNull()) throw FileError("画像を読めません: " + path + " (" + reader.errorString().toStdString() + ")");
  return picture;
}

GifConversion ConvertToGif(const QImage& picture, std::optional<QRgb> transparent) {
  GifConversion conversion;
  conversion.bytes = EncodeGifBytes(Opaque(picture, transparent), transparent);
  // Empty bytes mean no GIF could be made, so result stays nullopt; the window uses that to
  // disable saving.
  if (!conversion.bytes.empty()) conversion.result = DecodeGifBytes(conversion.bytes);
  return conversion;
}

void SaveGif(const std::string& path, const GifConversion& conversion) {
  // An empty encoding is reported here, so a caller that skips the check still gets a FileError
  // rather than an empty file.
  if (conversion.bytes.empty()) throw FileError("GIFにできません: " + path + " (幅と高さは65535ピクセルまでです)");
  WriteFileAtomically(path, conversion.bytes);
}

void ConvertPictureFile(const std::string& in, const std::string& out, std::optional<QRgb> transparent) {
  SaveGif(out, ConvertToGif(ReadPicture(in), transparent));
}

int CountColours(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  std::unordered_set<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    // OR-ing in full alpha makes two pixels that differ only in alpha count as one colour.
    for (int x = 0; x < image.width(); ++x) colours.insert(line[x] | 0xFF000000u);
  }
  return static_cast<int>(colours.size());
}

} // namespace zt::imgconv
