#include "editor/pattern/DecodedPicture.h"

#include <limits>

namespace zt {

std::int64_t BitmapDataSize(int width, int height, int bitsPerPixel) {
  // A header can claim a negative size (a width past 2^31 read as a signed
  // number), or a depth and size whose product no integer holds: such a
  // picture is larger than any file.
  constexpr std::int64_t kLargerThanAnyFile = std::numeric_limits<std::int64_t>::max();
  if (width < 0 || height < 0 || bitsPerPixel < 0) return kLargerThanAnyFile;
  const std::int64_t rowBytes = (static_cast<std::int64_t>(width) * bitsPerPixel + 31) / 32 * 4;
  if (height > 0 && rowBytes > kLargerThanAnyFile / height) return kLargerThanAnyFile;
  return rowBytes * height;
}

} // namespace zt
