// The configuration file on any bytes: typed reads of real keys, and a
// written key must read back as written, before and after the text round trip.

#include "FuzzBytes.h"

#include "document/Cp932Codec.h"
#include "document/IntegerText.h"
#include "formats/ProfileFile.h"

#include <cstdlib>

namespace {

struct Key {
  const char* section;
  const char* name;
};

constexpr Key kKeys[] = {
    {"window", "window_width"}, {"window", "theme"}, {"map", "siori"},    {"file", "html_dir"},
    {"ftp", "server"},          {"ftp", "port"},     {"recent", "file0"}, {"testplay", "browser"},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zt::ProfileFile file = zt::ProfileFile::FromText(zt::fuzz::BytesOf(data, size));
  for (const Key& key : kKeys) {
    if (const auto value = file.Read(key.section, key.name)) {
      zt::ParseInteger(*value);
      zt::Utf8FromShiftJis(*value);
    }
  }
  file.Write("window", "window_width", "1234");
  file.Write("fuzz", "written", "value");
  const zt::ProfileFile again = zt::ProfileFile::FromText(file.Text());
  for (const zt::ProfileFile* f : {static_cast<const zt::ProfileFile*>(&file), &again})
    if (f->Read("window", "window_width") != "1234" || f->Read("fuzz", "written") != "value") std::abort();
  return 0;
}
