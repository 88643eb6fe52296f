// The pattern loader's BMP decoder and the file type check on any bytes.

#include "FuzzBytes.h"

#include "editor/pattern/BmpCodec.h"
#include "editor/pattern/ImageFileType.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = zt::fuzz::BytesOf(data, size);
  zt::DetectImageFileTypeOfBytes(bytes);
  zt::DecodeBmpBytes(bytes);
  return 0;
}
