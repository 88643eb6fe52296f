#pragma once
// Which stages a page's game plays, as the game tells its pages apart.

#include "play/core/PageValues.h"

#include <vector>

namespace zt::play {

enum class PageKind { OneStage, FourStage, MapStage };

// "stage_select" marks a world-map page; "stage_max" a four-stage page.
PageKind KindOfPage(const PageValues& page);

// The stages the game plays in order: stage 1 alone; stage_kaishi to
// stage_max; all four of a world-map page (its map is not played yet).
std::vector<int> PlayedStages(const PageValues& page);

} // namespace zt::play
