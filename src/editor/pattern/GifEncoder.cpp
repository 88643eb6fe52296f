// Writing GIF files with giflib: one image, one global palette, at most one
// transparent index.

#include "editor/pattern/GifCodec.h"
#include "editor/pattern/MedianCut.h"

#include "formats/FileError.h"
#include "formats/TextFile.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace zt {
namespace {

// GIF stores sides in 16-bit fields, so EncodeGifBytes returns no bytes for a larger side.
constexpr int kMaxGifSide = 65535;
constexpr int kPaletteLimit = 256;

// This is the output callback for EGifOpen. UserData is the string given at open, and each block
// is appended whole, so the full length is always reported.
int WriteToString(GifFileType* gif, const GifByteType* data, int length) {
  static_cast<std::string*>(gif->UserData)
      ->append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
  return length;
}

// With a transparent colour, index 0 holds it and the other entries are the
// picture's other colours, or their reduction when there are too many.
// Without one, every entry is a picture colour.
struct IndexedColours {
  std::vector<QRgb> palette;
  std::unordered_map<QRgb, GifByteType> indexOf;
};

// Colours are counted with alpha forced opaque, which is the key WriteImage looks up, and sorted
// by value so the palette order does not follow the hash map. When they fit, each colour gets its
// own index. Otherwise, say 300 colours beside a transparent one, median cut gives 255 entries at
// indices 1 to 255, and each colour is keyed to its nearest entry.
IndexedColours BuildPalette(const QImage& image, std::optional<QRgb> transparent) {
  std::unordered_map<QRgb, std::uint32_t> counts;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) ++counts[line[x] | 0xFF000000u];
  }
  // Removed so that the transparent colour never merges into a reduced entry; it keeps index 0
  // even when no pixel has it.
  if (transparent) counts.erase(*transparent);

  std::vector<ColourCount> others;
  others.reserve(counts.size());
  for (const auto& [colour, pixels] : counts) others.push_back({colour, pixels});
  std::sort(others.begin(), others.end(),
            [](const ColourCount& a, const ColourCount& b) { return a.colour < b.colour; });

  IndexedColours result;
  if (transparent) {
    result.palette.push_back(*transparent);
    result.indexOf[*transparent] = 0;
  }
  const std::size_t room = kPaletteLimit - result.palette.size();
  if (others.size() <= room) {
    for (const ColourCount& entry : others) {
      result.indexOf[entry.colour] = static_cast<GifByteType>(result.palette.size());
      result.palette.push_back(entry.colour);
    }
    return result;
  }

  // For example, a reduced entry (255,0,255) equal to the transparent colour becomes (255,0,254),
  // so index 0 alone holds that colour.
  std::vector<QRgb> reduced = MedianCutPalette(others, static_cast<int>(room));
  // A mean colour may land on the transparent colour; move it off by one step.
  if (transparent)
    for (QRgb& colour : reduced)
      if (colour == *transparent) colour = qRgb(qRed(colour), qGreen(colour), qBlue(colour) ^ 1);
  const auto first = static_cast<int>(result.palette.size());
  // Every counted colour is keyed here, so each pixel has an index when WriteImage looks it up.
  for (const ColourCount& entry : others)
    result.indexOf[entry.colour] = static_cast<GifByteType>(first + NearestColourIndex(reduced, entry.colour));
  result.palette.insert(result.palette.end(), reduced.begin(), reduced.end());
  return result;
}

struct ColourMapFree {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// A GIF colour table holds a power of two entries, from 2 to 256: 5 colours give size 8 with
// entries 5 to 7 black, and 1 colour gives size 2.
std::unique_ptr<ColorMapObject, ColourMapFree> MakeColourMap(const std::vector<QRgb>& palette) {
  int size = 2;
  while (size < static_cast<int>(palette.size())) size *= 2;
  std::unique_ptr<ColorMapObject, ColourMapFree> map(GifMakeMapObject(size, nullptr));
  if (!map) return map;
  for (int i = 0; i < size; ++i) {
    const QRgb colour = i < static_cast<int>(palette.size()) ? palette[i] : qRgb(0, 0, 0);
    map->Colors[i] = {static_cast<GifByteType>(qRed(colour)), static_cast<GifByteType>(qGreen(colour)),
                      static_cast<GifByteType>(qBlue(colour))};
  }
  return map;
}

bool WriteImage(GifFileType* gif, const QImage& image, const IndexedColours& colours, const ColorMapObject* map,
                bool withTransparent) {
  // GIF89a is needed for the graphics control extension written below.
  EGifSetGifVersion(gif, true);
  if (EGifPutScreenDesc(gif, image.width(), image.height(), 8, 0, map) != GIF_OK) return false;

  // The control extension comes before the image descriptor it applies to, and it marks index 0
  // transparent.
  if (withTransparent) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.TransparentColor = 0;
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_OK) return false;
  }

  // The image fills the screen, is not interlaced and has no local table, so the global one
  // applies; its rows follow, top row first.
  if (EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr) != GIF_OK) return false;
  std::vector<GifPixelType> row(static_cast<std::size_t>(image.width()));
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) row[x] = colours.indexOf.at(line[x] | 0xFF000000u);
    if (EGifPutLine(gif, row.data(), image.width()) != GIF_OK) return false;
  }
  return true;
}

} // namespace

std::string EncodeGifBytes(const QImage& picture, std::optional<QRgb> transparent) {
  if (picture.isNull() || picture.width() > kMaxGifSide || picture.height() > kMaxGifSide) return {};
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  // Forcing alpha makes the transparent colour match the opaque keys of the counts.
  if (transparent) *transparent |= 0xFF000000u;
  const IndexedColours colours = BuildPalette(image, transparent);
  const auto map = MakeColourMap(colours.palette);
  if (!map) return {};

  std::string bytes;
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, WriteToString, &error);
  if (!gif) return {};
  const bool written = WriteImage(gif, image, colours, map.get(), transparent.has_value());
  // Closing runs even after a failed write, so the handle is freed; closing also writes the
  // trailer, so both steps must succeed.
  const bool closed = EGifCloseFile(gif, &error) == GIF_OK;
  return written && closed ? bytes : std::string();
}

bool EncodeGif(const std::string& path, const QImage& picture, std::optional<QRgb> transparent) {
  const std::string bytes = EncodeGifBytes(picture, transparent);
  // An empty result means encoding failed, and the file is then left untouched.
  if (bytes.empty()) return false;
  try {
    WriteFileAtomically(path, bytes);
    return true;
  } catch (const FileError&) {
    return false;
  }
}

} // namespace zt
