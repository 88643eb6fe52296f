#pragma once
// The PARAM tags of a page's text, for a page the player reads without the
// editor's reader: NAME and VALUE in double quotes, names case as written.

#include "play/core/PageValues.h"

#include <string_view>

namespace zt::play {

// Every <PARAM NAME="..." VALUE="..."> in the text; a later tag of the same
// name replaces an earlier one.
PageValues PageValuesFromHtml(std::string_view html);

} // namespace zt::play
