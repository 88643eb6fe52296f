/*
 * Turns imgconv's command-line words into a ConversionRequest and runs it. ParseRequest collects
 * options and file names, using ParseColour for the value of --transparent. RunConversion hands
 * the request to the GIF conversion and turns a FileError into a message and exit code 1.
 * PrintUsage writes help text that lists the same exit codes.
 */
#include "tools/imgconv/CommandLine.h"

#include "formats/FileError.h"
#include "tools/imgconv/GifConversion.h"

#include <charconv>
#include <ostream>

namespace zt::imgconv {

// Parses exactly three comma-separated decimal channels with nothing before, between or after
// them: "128,0,128" gives qRgb(128,0,128), while " 1,2,3", "1,2" and "1,2,3," all give nullopt.
std::optional<QRgb> ParseColour(std::string_view text) {
  int channels[3];
  const char* at = text.data();
  const char* const end = text.data() + text.size();
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      if (at == end || *at != ',') return std::nullopt;
      ++at;
    }
    const auto [next, error] = std::from_chars(at, end, channels[i]);
    // from_chars accepts a minus sign, so the range check is what rejects "-1"; "256" is rejected
    // the same way.
    if (error != std::errc() || next == at || channels[i] < 0 || channels[i] > 255) return std::nullopt;
    at = next;
  }
  if (at != end) return std::nullopt;
  return qRgb(channels[0], channels[1], channels[2]);
}

std::optional<ConversionRequest> ParseRequest(const std::vector<std::string>& words) {
  // Starts with the default transparent colour, so a request without --transparent keeps it; a
  // later --transparent overrides an earlier one.
  ConversionRequest request{{}, {}, kDefaultTransparent};
  std::vector<std::string> files;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i] == "--transparent") {
      // --transparent as the last word has no value, which is bad usage.
      if (++i == words.size()) return std::nullopt;
      if (words[i] == "none") {
        request.transparent.reset();
      } else {
        request.transparent = ParseColour(words[i]);
        if (!request.transparent) return std::nullopt;
      }
    } else if (words[i].starts_with("--")) {
      return std::nullopt;
    } else {
      files.push_back(words[i]);
    }
  }
  // Exactly two file names are required: the input first, then the output.
  if (files.size() != 2) return std::nullopt;
  request.in = files[0];
  request.out = files[1];
  return request;
}

void PrintUsage(std::ostream& out) {
  out << "usage: imgconv                 open the converter window\n"
         "       imgconv IN             open the window with the picture IN\n"
         "       imgconv IN OUT.gif [--transparent R,G,B|none]\n"
         "      convert a PNG, BMP, JPEG or GIF picture into a GIF of at most 256 colours, the size kept;\n"
         "      the transparent colour defaults to 128,0,128, \"none\" writes no transparent colour\n"
         "\nExit codes: 0 success, 1 the picture could not be read or the GIF not written, 2 bad usage.\n";
}

int RunConversion(const ConversionRequest& request, std::ostream& err) {
  // Only FileError is caught and mapped to exit code 1; other exceptions pass to the caller.
  try {
    ConvertPictureFile(request.in, request.out, request.transparent);
    return 0;
  } catch (const FileError& e) {
    err << "imgconv: " << e.what() << "\n";
    return 1;
  }
}

} // namespace zt::imgconv
