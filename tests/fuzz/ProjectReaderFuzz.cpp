// The project reader on any bytes; bytes that do not start like a project
// go to the encrypted branch, whose password dialog is cancelled.

#include "FuzzFileContext.h"

#include "document/StageDocument.h"
#include "formats/FileError.h"
#include "formats/ProjectFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zt::fuzz::FuzzFileContext fuzz;
  zt::StageDocument doc;
  try {
    zt::ReadProjectBytes(doc, zt::fuzz::BytesOf(data, size), std::string(zt::fuzz::kMissingFolder) + "p.zpp",
                         fuzz.context);
  } catch (const zt::FileError&) {}
  return 0;
}
