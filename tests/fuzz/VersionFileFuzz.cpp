// The walk over the support site's version file.

#include "FuzzBytes.h"

#include "net/core/VersionFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const zt::VersionInfo info = zt::ReadVersionFile(zt::fuzz::BytesOf(data, size));
  zt::VersionNote(info);
  zt::AnnouncesOtherVersion(info, "2.56");
  return 0;
}
