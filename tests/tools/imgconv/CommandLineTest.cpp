/*
 * Checks how imgconv's command-line words become a conversion request. ParseColour takes exactly
 * three comma-separated decimal channels from 0 to 255, with no spaces, empty fields or trailing
 * characters. ParseRequest takes two file names and an optional --transparent value, placed before
 * or after the names. Without the option the request keeps kDefaultTransparent, and "none" turns
 * transparency off. A third name, an unknown option, a missing value or a bad colour gives
 * nullopt.
 */
#include "tools/imgconv/CommandLine.h"

#include "tools/imgconv/GifConversion.h"

#include <gtest/gtest.h>

namespace zt::imgconv {
namespace {

TEST(ParseColour, ThreeChannelsFrom0To255) {
  const std::pair<const char*, std::optional<QRgb>> cases[] = {
      {"128,0,128", qRgb(128, 0, 128)},
      {"0,0,0", qRgb(0, 0, 0)},
      {"255,255,255", qRgb(255, 255, 255)},
      {"1,22,3", qRgb(1, 22, 3)},
      {"256,0,0", std::nullopt},
      {"-1,0,0", std::nullopt},
      {"1,2", std::nullopt},
      {"1,2,3,4", std::nullopt},
      {"1,,3", std::nullopt},
      {"1, 2, 3", std::nullopt},
      {"1,2,3x", std::nullopt},
      {"", std::nullopt},
      {"red", std::nullopt},
  };
  // Each failing case prints its own text, so one bad entry is easy to find in the table.
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseColour(text), expected) << text;
}

TEST(ParseRequest, FilesAndTransparentColour) {
  struct Case {
    std::vector<std::string> words;
    std::optional<ConversionRequest> expected;
  };
  const Case cases[] = {
      {{"in.png", "out.gif"}, ConversionRequest{"in.png", "out.gif", kDefaultTransparent}},
      {{"in.png", "out.gif", "--transparent", "1,2,3"}, ConversionRequest{"in.png", "out.gif", qRgb(1, 2, 3)}},
      {{"--transparent", "1,2,3", "in.png", "out.gif"}, ConversionRequest{"in.png", "out.gif", qRgb(1, 2, 3)}},
      {{"in.png", "out.gif", "--transparent", "none"}, ConversionRequest{"in.png", "out.gif", std::nullopt}},
      {{"in.png"}, std::nullopt},
      {{"in.png", "out.gif", "more.gif"}, std::nullopt},
      {{"in.png", "out.gif", "--transparent"}, std::nullopt},
      {{"in.png", "out.gif", "--transparent", "300,0,0"}, std::nullopt},
      {{"in.png", "out.gif", "--colours", "16"}, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto request = ParseRequest(c.words);
    // The presence of a request is checked first and the loop goes on when there is none, so the
    // dereferences below only run when both sides hold a request.
    ASSERT_EQ(request.has_value(), c.expected.has_value()) << c.words.size() << " words";
    if (!request) continue;
    // ConversionRequest is compared field by field rather than with one equality.
    EXPECT_EQ(request->in, c.expected->in);
    EXPECT_EQ(request->out, c.expected->out);
    EXPECT_EQ(request->transparent, c.expected->transparent);
  }
}

} // namespace
} // namespace zt::imgconv
