/*
 * Checks ProgressText: the share of progress over maximum as a percentage rounded down and capped
 * at 100%, exact results close to LLONG_MAX, and no text at all when the maximum is not positive
 * or the progress is negative.
 */
#include "app/testplay/core/ProgressText.h"

#include <gtest/gtest.h>

#include <climits>

namespace zt {
namespace {

TEST(ProgressTextTest, ShareOfTheMaximumRoundedDown) {
  struct Case {
    long long progress, maximum;
    const char* text;
  };
  const Case cases[] = {
      {0, 5, "0%"},
      {1, 3, "33%"},
      {2, 3, "66%"},
      {5, 5, "100%"},
      {999, 1000, "99%"},
      {7, 5, "100%"}, // beyond the maximum counts as complete
      {LLONG_MAX / 2, LLONG_MAX, "49%"},
      {LLONG_MAX, LLONG_MAX, "100%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.progress) + "/" + std::to_string(c.maximum));
    EXPECT_EQ(ProgressText(c.progress, c.maximum), c.text);
  }
}

TEST(ProgressTextTest, NothingWithoutAShareToShow) {
  EXPECT_EQ(ProgressText(0, 0), std::nullopt);
  EXPECT_EQ(ProgressText(3, -1), std::nullopt);
  EXPECT_EQ(ProgressText(-1, 100), std::nullopt);
}

} // namespace
} // namespace zt
