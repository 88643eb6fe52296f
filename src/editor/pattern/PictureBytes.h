#pragma once
// A picture encoded in memory, so that it can be written with the atomic save.

#include <QImage>

#include <optional>
#include <string>

namespace zt {

// The picture in `format` ("PNG", "BMP", ...); nothing when it cannot be encoded.
std::optional<std::string> EncodePicture(const QImage& picture, const char* format);

} // namespace zt
