// Character-code detection and conversion on any bytes, and the UTF-8
// boundary both ways. Text that needs no conversion must come back as it was.

#include "FuzzBytes.h"

#include "document/Cp932Codec.h"
#include "formats/KanjiConversion.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using zt::KanjiCode;
  const std::string_view bytes = zt::fuzz::BytesOf(data, size);
  const KanjiCode code = zt::DetectKanjiCode(bytes);
  const std::string converted = zt::ToShiftJis(bytes);
  const bool converts = code == KanjiCode::JisNew || code == KanjiCode::JisOld || code == KanjiCode::Euc;
  if (!converts && converted != bytes) std::abort();
  zt::JisToShiftJis(bytes);
  zt::EucToShiftJis(bytes);
  zt::ShiftJisFromUtf8(zt::Utf8FromShiftJis(converted));
  zt::ShiftJisFromUtf8(bytes);
  return 0;
}
