// Input logs: what a line may hold, and writing frames back as a log.

#include "play/core/InputLog.h"

#include <gtest/gtest.h>

namespace zt::test {
namespace {

using namespace play;

TEST(InputLog, ReadsCountsKeysCommentsAndBlankLines) {
  // Comment lines, CRLF ends, blank lines, trailing comments and leading spaces are all skipped or
  // accepted; "-" is a run with no keys, and badLine 0 means no error. Frames sums the counts: 1 +
  // 1 + 40 + 2 = 44.
  const InputLogResult parsed = ParseInputLog("# a run\r\n1 R\n\n1 -   # let go\n  40 RJ\n2 LUDF\n");
  ASSERT_EQ(parsed.badLine, 0) << parsed.error;
  const std::vector<InputRun> expected = {{1, kRight},
                                          {1, 0},
                                          {40, static_cast<Keys>(kRight | kJump)},
                                          {2, static_cast<Keys>(kLeft | kUp | kDown | kAction)}};
  EXPECT_EQ(parsed.log.runs, expected);
  EXPECT_EQ(parsed.log.Frames(), 44u);
}

TEST(InputLog, NamesTheFirstBadLine) {
  const std::pair<const char*, int> cases[] = {
      {"1 R\nR 1\n", 2},  {"0 R\n", 1}, {"3\n", 1},    {"3 X\n", 1},
      {"1 R\n1 RR\n", 2}, {"3R\n", 1},  {"-1 R\n", 1}, {"1 R\n\n# fine\n99999999999 R\n", 4},
  };
  for (const auto& [text, line] : cases) EXPECT_EQ(ParseInputLog(text).badLine, line) << text;
}

TEST(InputLog, WritesFramesBackAsTheSameLog) {
  const std::vector<Keys> frames = {kRight, 0, kRight, kRight, kRight, static_cast<Keys>(kRight | kJump)};
  // Equal frames next to each other merge into one run, so the three lone R frames become "3 R",
  // and Expand gives back the same frames.
  const std::string text = WriteInputLog(frames);
  EXPECT_EQ(text, "1 R\n1 -\n3 R\n1 RJ\n");
  EXPECT_EQ(ParseInputLog(text).log.Expand(), frames);
}

} // namespace
} // namespace zt::test
