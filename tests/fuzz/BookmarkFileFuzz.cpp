// The bookmark file: its lines as the bookmark list reads them. A line that
// reads as a bookmark must read the same after it was written back.

#include "FuzzBytes.h"

#include "document/Bookmark.h"
#include "document/ShiftJisText.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const std::string& line : zt::SplitLines(zt::fuzz::BytesOf(data, size))) {
    const auto bookmark = zt::Bookmark::FromLine(line);
    if (!bookmark) continue;
    const auto again = zt::Bookmark::FromLine(bookmark->ToLine());
    if (!again || again->name != bookmark->name || again->x != bookmark->x || again->y != bookmark->y ||
        again->stage != bookmark->stage)
      std::abort();
  }
  return 0;
}
