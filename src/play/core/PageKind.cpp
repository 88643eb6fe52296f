/*
 * Tells a page's kind by which names it carries, and from that kind lists the stages it plays.
 */
#include "play/core/PageKind.h"

namespace zt::play {

PageKind KindOfPage(const PageValues& page) {
  if (page.Has("stage_select")) return PageKind::MapStage;
  if (page.Has("stage_max")) return PageKind::FourStage;
  return PageKind::OneStage;
}

std::vector<int> PlayedStages(const PageValues& page) {
  switch (KindOfPage(page)) {
    case PageKind::OneStage: return {1};
    case PageKind::MapStage: return {1, 2, 3, 4};
    case PageKind::FourStage: break;
  }
  int last = page.Int("stage_max", 4);
  // A stage_max outside 1 to 4 becomes 4, and a start outside 1 to last becomes 1. Example:
  // stage_max 3 with stage_kaishi 5 plays 1, 2, 3.
  if (last < 1 || last > 4) last = 4;
  int first = page.Int("stage_kaishi", 1);
  if (first < 1 || first > last) first = 1;
  std::vector<int> stages;
  for (int stage = first; stage <= last; ++stage) stages.push_back(stage);
  return stages;
}

} // namespace zt::play
