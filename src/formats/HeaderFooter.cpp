/*
 * Fills the document's header and footer lines from the files named in the settings.
 */
#include "formats/HeaderFooter.h"

#include "document/StageDocument.h"
#include "formats/DocumentFile.h"

namespace zt {

namespace {

// An empty file name stands for no lines.
std::vector<std::string> LinesOf(const std::string& path) {
  return path.empty() ? std::vector<std::string>{} : ReadDocumentLines(path);
}

} // namespace

void LoadHeaderFooter(StageDocument& doc, const FileSettings& settings) {
  // Both files are read before either is assigned, so a FileError leaves the document's lines
  // unchanged.
  std::vector<std::string> header = LinesOf(settings.headerFile);
  std::vector<std::string> footer = LinesOf(settings.footerFile);
  doc.headerLines = std::move(header);
  doc.footerLines = std::move(footer);
}

} // namespace zt
