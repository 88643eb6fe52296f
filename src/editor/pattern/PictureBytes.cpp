/*
 * Encodes a picture into a byte buffer in memory and returns those bytes as a string, or nothing
 * when Qt cannot save it in that format.
 */
#include "editor/pattern/PictureBytes.h"

#include <QBuffer>
#include <QByteArray>

namespace zt {

std::optional<std::string> EncodePicture(const QImage& picture, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.save(&buffer, format)) return std::nullopt;
  return bytes.toStdString();
}

} // namespace zt
