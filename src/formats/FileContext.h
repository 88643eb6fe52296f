#pragma once
// The surroundings of a read or write: the user, the settings that decide
// where files are, and what the caller does with a completed read. Readers
// fill the document they are given and never call the editor.

#include "formats/Dialogs.h"

#include <functional>
#include <string>

namespace zt {

struct FileSettings {
  std::string htmlDir;               // folder of the page and its images, ending in "/"
  std::string headerFile;            // default header lines of a document
  std::string footerFile;            // default footer lines of a document
  std::string workDir;               // folder of working files, ending in "/"
  bool bookmarksWithProjects = true; // ".sri" files beside projects

  // The working file a page is read through (a fetched page, the source
  // page's text), removed at closing.
  std::string WorkFile() const { return workDir + "tmp.$$$"; }
};

class StageDocument;

// Set while a page fetched from the web is read: missing images are fetched
// from the page's base address instead of copied; `fetch` gets one into a
// file and says whether it could.
struct NetImport {
  bool active = false;
  std::string baseUrl;
  std::function<bool(const std::string& url, const std::string& path)> fetch;
};

struct FileContext {
  Dialogs& dialogs;
  FileSettings settings;
  NetImport netImport{};
  // Told once a read has completed and its document has replaced the open
  // one (before the read's log lines and status texts are passed on): the
  // editor shows the document. Empty for a caller with nothing to show.
  std::function<void(StageDocument&)> documentRead{};
};

} // namespace zt
