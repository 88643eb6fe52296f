#pragma once
// Reading a game page from the web into the document.

#include "formats/HtmlReader.h"
#include "net/core/HttpFetcher.h"

#include <optional>
#include <string>
#include <string_view>

namespace zt {

class StageDocument;

// The time-outs of the page fetch, in seconds.
inline constexpr int kNetImportTimeout = 20;

// The address up to and including its last "/" (for "http://host" that is
// "http://"): the folder the page's pictures are fetched from.
std::string PageBaseUrl(std::string_view url);

struct NetImportOutcome {
  std::optional<std::string> fetchError; // the page fetch failed (the message was shown)
  ReadOutcome read = ReadOutcome::Completed;
};

// Fetches the page with 20-second time-outs, stores it as "tmp.$$$" in the
// working folder and reads it as an untitled page. While it reads, missing
// pictures the user agrees to fetch come from the page's base address
// through the editor's hook. A failed fetch is shown and reads an empty page;
// a fetch refused because another one waits is shown and reads nothing.
NetImportOutcome ImportPageFromUrl(StageDocument& doc, const std::string& url, FileContext& context, HttpFetcher& http,
                                   const HtmlReadOptions& options = {});

// A missing picture of an import fetched to `path`; a failure is told
// through `dialogs` and leaves `path` as it was.
bool FetchPictureFile(HttpFetcher& http, Dialogs& dialogs, const std::string& url, const std::string& path);

} // namespace zt
