#pragma once
// The PARAM values the page of a document carries, as the player reads them:
// the parameters of the document's type and the map rows of its stages.

#include "play/core/PageValues.h"

namespace zt {
class StageDocument;
}

namespace zt::play {

PageValues PageValuesOf(const StageDocument& doc);

} // namespace zt::play
