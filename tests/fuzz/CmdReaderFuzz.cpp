// The old ".cmd" stage file reader on any bytes.

#include "FuzzBytes.h"

#include "document/StageDocument.h"
#include "formats/FileError.h"
#include "formats/ProjectFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zt::StageDocument doc;
  try {
    zt::ReadCmdBytes(doc, zt::fuzz::BytesOf(data, size));
  } catch (const zt::FileError&) {}
  return 0;
}
