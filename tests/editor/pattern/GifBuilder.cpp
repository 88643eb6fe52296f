/*
 * Builds a GIF file in memory with giflib from a GifSpec. BuildGif opens an encoder whose output
 * callback, Append, appends to a local string. It then writes the screen descriptor with the
 * global palette, an optional graphics control extension for the transparent index, and the image
 * descriptor. Next it writes each pixel row in the order that interlacing needs, and finally
 * closes the file. Each step runs only while `ok` still holds. A single runtime_error is thrown
 * after the encoder is closed and the palette freed.
 */
#include "GifBuilder.h"

#include <gif_lib.h>

#include <stdexcept>

namespace zt::test {
namespace {

// giflib's output callback: UserData is the std::string handed to EGifOpen, and returning `length`
// tells giflib that every byte was taken.
int Append(GifFileType* gif, const GifByteType* data, int length) {
  static_cast<std::string*>(gif->UserData)
      ->append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
  return length;
}

// Row order of an interlaced GIF: every 8th row from 0, every 8th from 4,
// every 4th from 2, every 2nd from 1.
std::vector<int> RowOrder(int height, bool interlaced) {
  // Example, height 11 interlaced: the passes give 0,8 then 4 then 2,6,10 then 1,3,5,7,9.
  // EGifPutLine stores lines in the order it is called, so the rows must be fed in this order.
  std::vector<int> rows;
  if (!interlaced) {
    for (int y = 0; y < height; ++y) rows.push_back(y);
    return rows;
  }
  const int starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass)
    for (int y = starts[pass]; y < height; y += steps[pass]) rows.push_back(y);
  return rows;
}

} // namespace

std::string BuildGif(const GifSpec& spec) {
  std::string bytes;
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, Append, &error);
  // GifSpec asks for a palette size that is a power of two; the colours are copied into this map
  // entry by entry below.
  ColorMapObject* map = GifMakeMapObject(static_cast<int>(spec.palette.size()), nullptr);
  if (!gif || !map) throw std::runtime_error("giflib could not start a file");
  for (std::size_t i = 0; i < spec.palette.size(); ++i)
    map->Colors[i] = {static_cast<GifByteType>(qRed(spec.palette[i])),
                      static_cast<GifByteType>(qGreen(spec.palette[i])),
                      static_cast<GifByteType>(qBlue(spec.palette[i]))};
  // Marks the file as GIF89a, the version that carries the graphics control extension written
  // below.
  EGifSetGifVersion(gif, true);
  bool ok = EGifPutScreenDesc(gif, spec.canvasWidth, spec.canvasHeight, 8, spec.backgroundIndex, map) == GIF_OK;
  // A transparentIndex of -1 writes no extension at all, so the decoder sees no transparent index.
  if (ok && spec.transparentIndex >= 0) {
    GraphicsControlBlock control{};
    control.TransparentColor = spec.transparentIndex;
    GifByteType extension[4];
    const auto length = EGifGCBToExtension(&control, extension);
    ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) == GIF_OK;
  }
  // A null local colour map makes the frame use the global palette set in the screen descriptor.
  ok = ok && EGifPutImageDesc(gif, spec.left, spec.top, spec.width, spec.height, spec.interlaced, nullptr) == GIF_OK;
  std::vector<GifPixelType> row(static_cast<std::size_t>(spec.width));
  for (int y : RowOrder(spec.height, spec.interlaced)) {
    if (!ok) break;
    // spec.indices is read row-major, index y * width + x, so it must hold width x height entries.
    for (int x = 0; x < spec.width; ++x) row[x] = spec.indices[static_cast<std::size_t>(y * spec.width + x)];
    ok = EGifPutLine(gif, row.data(), spec.width) == GIF_OK;
  }
  // The file is closed even after a failed step, and the close's own result joins `ok`.
  ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
  GifFreeMapObject(map);
  if (!ok) throw std::runtime_error("giflib could not write the file");
  return bytes;
}

} // namespace zt::test
