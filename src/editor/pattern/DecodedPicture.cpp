#include "editor/pattern/DecodedPicture.h"

#include <limits>

namespace zt {

std::int64_t BitmapDataSize(int width, int height, int bitsPerPixel) {
  const std::int64_t rowBytes = (static_cast<std::int64_t>(width) * bitsPerPixel + 31) / 32 * 4;
  // A header can claim a depth and size whose product no integer holds: such
  // a picture is larger than any file.
  if (height > 0 && rowBytes > std::numeric_limits<std::int64_t>::max() / height)
    return std::numeric_limits<std::int64_t>::max();
  return rowBytes * height;
}

} // namespace zt
