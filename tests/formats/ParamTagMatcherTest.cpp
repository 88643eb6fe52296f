#include "formats/ParamTagMatcher.h"

#include "formats/PageParameters.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>

namespace zt {
namespace {

using Found = std::vector<std::pair<std::string, std::string>>;

Found Scan(std::string_view line) {
  const ParamTagMatcher matcher;
  std::string error;
  Found found;
  for (const ParamTag& tag : matcher.Scan(line, error)) found.emplace_back(tag.name, tag.value);
  EXPECT_EQ(error, "");
  return found;
}

// What the whole tag pattern finds when it is tried at every position of the
// line, from another regular-expression engine.
Found EveryAnchoredMatch(const std::string& line) {
  static const std::regex tag(R"re(<PARAM\s+NAME="([^"]*)"\s+VALUE="(.*?)"\s*>)re",
                              std::regex::ECMAScript | std::regex::icase);
  Found found;
  for (std::size_t at = 0; at < line.size(); ++at) {
    std::smatch match;
    if (std::regex_search(line.cbegin() + static_cast<std::ptrdiff_t>(at), line.cend(), match, tag,
                          std::regex_constants::match_continuous))
      found.emplace_back(match[1].str(), match[2].str());
  }
  return found;
}

TEST(ParamTagMatcher, FindsWhatThePatternFindsAtEveryPosition) {
  const char* const pieces[] = {"<PARAM",
                                "<param",
                                " ",
                                "\t",
                                "NAME=\"",
                                "name=\"",
                                "VALUE=\"",
                                "\"",
                                ">",
                                "x",
                                "\" >",
                                "\xE3\x81",
                                "<PARAM NAME=\"a\" VALUE=\""};
  std::mt19937 random(12);
  for (int round = 0; round < 3000; ++round) {
    std::string line;
    const int count = static_cast<int>(random() % 14);
    for (int i = 0; i < count; ++i) line += pieces[random() % std::size(pieces)];
    EXPECT_EQ(Scan(line), EveryAnchoredMatch(line)) << line;
  }
}

TEST(ParamTagMatcher, ALongLineOfOpenTagsReadsWhole) {
  // Tens of thousands of tags on one line: every one has its value run to
  // the one closing quote at the end, or, without it, none is a tag.
  const std::string piece = R"(<PARAM NAME="x" VALUE="y" )";
  const std::size_t copies = 1300000 / piece.size();
  std::string line;
  for (std::size_t i = 0; i < copies; ++i) line += piece;

  EXPECT_TRUE(Scan(line).empty());

  line += "\">";
  const ParamTagMatcher matcher;
  std::string error;
  const std::vector<ParamTag> tags = matcher.Scan(line, error);
  ASSERT_EQ(tags.size(), copies);
  for (const std::size_t i : {std::size_t{0}, copies / 2, copies - 1}) {
    EXPECT_EQ(tags[i].name, "x");
    const std::size_t valueStart = i * piece.size() + piece.find("y");
    EXPECT_EQ(tags[i].value.data(), line.data() + valueStart);
    EXPECT_EQ(tags[i].value.size(), line.size() - 2 - valueStart);
  }

  // The page reader takes the first tag of the name on the line.
  test::ScriptedDialogs dialogs;
  PageParameters page({line + R"(<PARAM NAME="time_max" VALUE="7">)"}, dialogs);
  EXPECT_EQ(page.GetParamText("x").substr(0, 3), "y\" ");
  EXPECT_EQ(page.GetParamText("time_max"), "7");
}

} // namespace
} // namespace zt
