// Decryption followed by the project reader: the password dialog answers the
// password the seed projects were encrypted with.

#include "FuzzFileContext.h"

#include "document/StageDocument.h"
#include "formats/FileError.h"
#include "formats/ProjectFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zt::fuzz::FuzzFileContext fuzz(std::string("secret"));
  zt::StageDocument doc;
  try {
    zt::ReadProjectBytes(doc, zt::fuzz::BytesOf(data, size), std::string(zt::fuzz::kMissingFolder) + "e.zpp",
                         fuzz.context);
  } catch (const zt::FileError&) {}
  return 0;
}
