#pragma once
// A fetched body as the text callers get from `GetUrlText`.

#include <string>
#include <string_view>

namespace zt {

// Cut at the first NUL byte, every line break (CR LF, lone CR, lone LF)
// made CR LF and every line, the last one included, ended with CR LF; then
// JIS and EUC text converted to Shift-JIS.
std::string FetchedBodyToText(std::string_view body);

} // namespace zt
