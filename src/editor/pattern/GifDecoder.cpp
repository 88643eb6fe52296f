// Reading GIF files (the first image of the file) with giflib.

#include "editor/pattern/GifCodec.h"

#include "formats/FileError.h"
#include "formats/TextFile.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace zt {
namespace {

// Pictures larger than this are refused rather than allocated.
constexpr std::int64_t kMaxPixels = 64 * 1024 * 1024;

bool Allocatable(int width, int height) {
  return width > 0 && height > 0 && static_cast<std::int64_t>(width) * height <= kMaxPixels;
}

struct ByteSource {
  std::string_view bytes;
  std::size_t offset = 0;
};

int ReadFromSource(GifFileType* gif, GifByteType* out, int length) {
  auto* source = static_cast<ByteSource*>(gif->UserData);
  const std::size_t count =
      std::min(static_cast<std::size_t>(std::max(length, 0)), source->bytes.size() - source->offset);
  std::memcpy(out, source->bytes.data() + source->offset, count);
  source->offset += count;
  return static_cast<int>(count);
}

struct GifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

// Colours of the palette; an index the palette does not hold is black.
class Palette {
 public:
  explicit Palette(const ColorMapObject* map) : map_(map) {}
  bool Holds(int index) const { return map_ && index >= 0 && index < map_->ColorCount; }
  QRgb Colour(int index) const {
    if (!Holds(index)) return qRgb(0, 0, 0);
    const GifColorType& c = map_->Colors[index];
    return qRgb(c.Red, c.Green, c.Blue);
  }
  int size() const { return map_ ? map_->ColorCount : 0; }

 private:
  const ColorMapObject* map_;
};

// A colour that is none of `used`, for a picture without transparency.
QRgb ColourNotIn(const std::set<QRgb>& used) {
  QRgb candidate = qRgb(255, 0, 255);
  while (used.count(candidate)) candidate = 0xFF000000u | ((candidate + 1) & 0xFFFFFFu);
  return candidate;
}

// The first picture of the file with what the extensions before it say.
struct FirstFrame {
  GifImageDesc desc{};
  std::vector<GifByteType> indices; // desc.Width x desc.Height, top row first
  int transparentIndex = NO_TRANSPARENT_COLOR;
};

// Skips the data blocks of an extension, keeping the transparent index of
// the first graphics control block.
bool ReadExtension(GifFileType* gif, FirstFrame& frame, bool& controlSeen) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(gif, &code, &block) != GIF_OK) return false;
  if (code == GRAPHICS_EXT_FUNC_CODE && block && !controlSeen) {
    GraphicsControlBlock control{};
    if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) frame.transparentIndex = control.TransparentColor;
    controlSeen = true;
  }
  while (block) {
    if (DGifGetExtensionNext(gif, &block) != GIF_OK) return false;
  }
  return true;
}

// Reads the records up to the first picture and its rows, and no further:
// the frame's size is checked before memory is taken for its rows, and the
// later frames of an animation are never read.
std::optional<FirstFrame> ReadFirstFrame(GifFileType* gif) {
  FirstFrame frame;
  bool controlSeen = false;
  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif, &type) != GIF_OK) return std::nullopt;
    if (type == EXTENSION_RECORD_TYPE) {
      if (!ReadExtension(gif, frame, controlSeen)) return std::nullopt;
    } else if (type == IMAGE_DESC_RECORD_TYPE) {
      break;
    } else {
      return std::nullopt; // the end, or a record that is no record
    }
  }
  if (DGifGetImageDesc(gif) != GIF_OK) return std::nullopt;
  frame.desc = gif->Image;
  const int width = frame.desc.Width, height = frame.desc.Height;
  if (!Allocatable(width, height)) return std::nullopt;
  frame.indices.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const auto readRow = [&](int y) {
    return DGifGetLine(gif, frame.indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                       width) == GIF_OK;
  };
  if (frame.desc.Interlace) {
    // Every 8th row from 0, every 8th from 4, every 4th from 2, every 2nd from 1.
    constexpr int kFirst[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
      for (int y = kFirst[pass]; y < height; y += kStep[pass])
        if (!readRow(y)) return std::nullopt;
  } else {
    for (int y = 0; y < height; ++y)
      if (!readRow(y)) return std::nullopt;
  }
  return frame;
}

} // namespace

std::optional<DecodedPicture> DecodeGifBytes(std::string_view bytes) {
  ByteSource source{bytes};
  int error = 0;
  GifHandle gif(DGifOpen(&source, ReadFromSource, &error));
  if (!gif) return std::nullopt;
  const std::optional<FirstFrame> frame = ReadFirstFrame(gif.get());
  if (!frame) return std::nullopt;
  const GifImageDesc& desc = frame->desc;
  const Palette palette(desc.ColorMap ? desc.ColorMap : gif->SColorMap);
  if (palette.size() == 0) return std::nullopt;

  int width = gif->SWidth > 0 ? gif->SWidth : desc.Left + desc.Width;
  int height = gif->SHeight > 0 ? gif->SHeight : desc.Top + desc.Height;
  if (!Allocatable(width, height)) return std::nullopt;

  DecodedPicture picture;
  picture.type = ImageFileType::Gif;
  picture.dataSize = BitmapDataSize(width, height, 8);

  int transparentIndex = frame->transparentIndex;
  picture.hasTransparentIndex = palette.Holds(transparentIndex);
  if (!picture.hasTransparentIndex) transparentIndex = NO_TRANSPARENT_COLOR;

  const QRgb canvasColour = picture.hasTransparentIndex ? palette.Colour(transparentIndex)
                                                        : Palette(gif->SColorMap).Colour(gif->SBackGroundColor);
  if (picture.hasTransparentIndex) {
    picture.transparent = palette.Colour(transparentIndex);
  } else {
    std::set<QRgb> used{canvasColour};
    for (int i = 0; i < palette.size(); ++i) used.insert(palette.Colour(i));
    picture.transparent = ColourNotIn(used);
  }

  picture.image = QImage(width, height, QImage::Format_RGB32);
  if (picture.image.isNull()) return std::nullopt;
  picture.image.fill(canvasColour);

  const int left = std::max(desc.Left, 0), top = std::max(desc.Top, 0);
  const int right = std::min(desc.Left + desc.Width, width), bottom = std::min(desc.Top + desc.Height, height);
  for (int y = top; y < bottom; ++y) {
    const GifByteType* indices = frame->indices.data() + static_cast<std::ptrdiff_t>(y - desc.Top) * desc.Width;
    auto* line = reinterpret_cast<QRgb*>(picture.image.scanLine(y));
    for (int x = left; x < right; ++x) line[x] = palette.Colour(indices[x - desc.Left]);
  }
  return picture;
}

std::optional<DecodedPicture> DecodeGif(const std::string& path) {
  try {
    return DecodeGifBytes(ReadFileBytes(path));
  } catch (const FileError&) {
    return std::nullopt;
  }
}

} // namespace zt
