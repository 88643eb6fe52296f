// The FTP listing parser, in the LIST and the MLSD forms.

#include "FuzzBytes.h"

#include "net/core/FtpListing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = zt::fuzz::BytesOf(data, size);
  zt::ParseListing(text, false);
  zt::ParseListing(text, true);
  return 0;
}
