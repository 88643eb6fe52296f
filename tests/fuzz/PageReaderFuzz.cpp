// The game page reader on any bytes: it may refuse them with FileError but
// must neither crash nor wait.

#include "FuzzFileContext.h"

#include "document/StageDocument.h"
#include "formats/FileError.h"
#include "formats/HtmlReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zt::fuzz::FuzzFileContext fuzz;
  zt::StageDocument doc;
  try {
    zt::ReadHtmlBytes(doc, zt::fuzz::BytesOf(data, size), std::string(zt::fuzz::kMissingFolder) + "page.htm",
                      fuzz.context);
  } catch (const zt::FileError&) {}
  return 0;
}
