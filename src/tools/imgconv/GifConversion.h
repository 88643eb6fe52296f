#pragma once
// Turning any picture Qt reads into a GIF the game can use: at most 256
// colours, an optional transparent colour, the size kept.

#include "editor/pattern/DecodedPicture.h"
#include "editor/pattern/PatternLoader.h"

#include <QImage>

#include <optional>
#include <string>

namespace zt::imgconv {

// The transparent colour of pattern pictures, the one the pattern loader
// converts BMP patterns with.
inline constexpr QRgb kDefaultTransparent = kConvertedTransparent;

struct GifConversion {
  // The GIF file; empty when the picture cannot be a GIF (a side over 65535 pixels).
  std::string bytes;
  // The GIF read back: what the game will show.
  std::optional<DecodedPicture> result;
};

// Reads a picture in any format Qt reads (PNG, BMP, JPEG, GIF: the first
// frame). Throws FileError with a message naming the file.
QImage ReadPicture(const std::string& path);

// The GIF of `picture`. With a transparent colour, pixels the picture marks
// as more than half transparent take that colour, so they stay transparent;
// without one, the alpha channel is dropped.
GifConversion ConvertToGif(const QImage& picture, std::optional<QRgb> transparent);

// Writes the converted GIF whole to a temporary file beside `path` and
// renames it over `path`, so an existing file is never left half-written.
// Throws FileError with a message naming the file.
void SaveGif(const std::string& path, const GifConversion& conversion);

// Reads `in`, converts it and saves the GIF as `out`.
void ConvertPictureFile(const std::string& in, const std::string& out, std::optional<QRgb> transparent);

// The number of distinct colours of the picture (alpha ignored).
int CountColours(const QImage& picture);

} // namespace zt::imgconv
