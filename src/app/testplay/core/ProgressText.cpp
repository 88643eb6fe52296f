#include "app/testplay/core/ProgressText.h"

#include <algorithm>
#include <climits>

namespace zt {

std::optional<std::string> ProgressText(long long progress, long long maximum) {
  if (maximum <= 0 || progress < 0) return std::nullopt;
  progress = std::min(progress, maximum);
  // Very large counts are scaled down first so that × 100 cannot overflow.
  while (progress > LLONG_MAX / 100) {
    progress /= 2;
    maximum /= 2;
  }
  return std::to_string(progress * 100 / maximum) + "%";
}

} // namespace zt
