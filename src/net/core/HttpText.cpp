/*
 * Cuts at the first NUL before anything else, so no byte after it reaches line splitting or the
 * Shift-JIS conversion.
 */
#include "net/core/HttpText.h"

#include "document/ShiftJisText.h"
#include "formats/KanjiConversion.h"
#include "formats/TextFile.h"

namespace zt {

std::string FetchedBodyToText(std::string_view body) {
  // A body without a NUL stays whole, since find gives npos and substr keeps everything.
  body = body.substr(0, body.find('\0'));
  return ToShiftJis(JoinLinesCrLf(SplitLines(body)));
}

} // namespace zt
