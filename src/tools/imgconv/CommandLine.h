#pragma once
// imgconv's command line: imgconv IN OUT.gif [--transparent R,G,B|none].

#include <QRgb>

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zt::imgconv {

struct ConversionRequest {
  std::string in;
  std::string out;
  std::optional<QRgb> transparent;
};

// "R,G,B" with three whole numbers 0 to 255; nullopt for anything else.
std::optional<QRgb> ParseColour(std::string_view text);

// The words after the program name. Without --transparent the pattern
// pictures' colour is transparent; "--transparent none" writes no
// transparent index. nullopt on bad usage.
std::optional<ConversionRequest> ParseRequest(const std::vector<std::string>& words);

void PrintUsage(std::ostream& out);

// Converts as asked: 0 when the GIF was written, 1 with the message on `err`
// when the input could not be read or the GIF not written.
int RunConversion(const ConversionRequest& request, std::ostream& err);

} // namespace zt::imgconv
