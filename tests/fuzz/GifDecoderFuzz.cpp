// The pattern loader's GIF decoder on any bytes (no application object needed).

#include "FuzzBytes.h"

#include "editor/pattern/GifCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zt::DecodeGifBytes(zt::fuzz::BytesOf(data, size));
  return 0;
}
