#pragma once
// Reads a game page into the document.

#include "formats/FileContext.h"

#include <string>
#include <string_view>

namespace zt {

class StageDocument;
class PageParameters;

enum class ReadOutcome {
  Completed,
  Stopped, // the user chose to stop, or the file could not be taken
};

struct HtmlReadOptions {
  bool checkImages = true; // ask about image files missing from the page folder
};

// A file the code detection calls binary is refused with this text and
// its path, before anything is read.
inline constexpr const char* kNotAPageMessage = "テキストではないファイルなので、ゲームのページとして読めません: ";

// Throws FileError when an integer parameter is not a number; what was
// stored before stays in the document.
ReadOutcome ReadHtml(StageDocument& doc, const std::string& path, FileContext& context,
                     const HtmlReadOptions& options = {});
// The same for a page already in memory; `path` still names the page (the
// folder missing images are copied from).
ReadOutcome ReadHtmlBytes(StageDocument& doc, std::string_view bytes, const std::string& path, FileContext& context,
                          const HtmlReadOptions& options = {});

// Stage rows "map0-" y suffix ... of one stage (suffix "", "-s", "-t", "-f").
void ReadStageRows(PageParameters& page, StageDocument& doc, int stage);

} // namespace zt
