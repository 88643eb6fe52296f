/*
 * These tests cover CpuGraph, which keeps a sliding view of 21 points running from xMinimum to
 * counter, all starting at y 0. Each AddSample moves both ends on by one, appends the sample's low
 * byte at the new counter, drops the oldest point, and puts the sample into the axis title.
 */
#include "app/cpu/core/CpuGraph.h"

#include <gtest/gtest.h>

#include <vector>

namespace zt {
namespace {

// Copies the view into a vector so it can be compared whole.
std::vector<GraphPoint> Points(const CpuGraph& graph) { return {graph.points().begin(), graph.points().end()}; }

TEST(CpuGraph, StartsWithTwentyOneZeroPoints) {
  const CpuGraph graph;
  EXPECT_EQ(graph.counter(), 20);
  EXPECT_EQ(graph.xMinimum(), 0);
  std::vector<GraphPoint> expected;
  for (int x = 0; x <= 20; ++x) expected.push_back({x, 0});
  EXPECT_EQ(Points(graph), expected);
}

TEST(CpuGraph, EachSampleMovesTheViewOnByOne) {
  CpuGraph graph;
  graph.AddSample(42);
  EXPECT_EQ(graph.xMinimum(), 1);
  EXPECT_EQ(graph.counter(), 21);
  EXPECT_EQ(graph.points().back(), (GraphPoint{21, 42}));
  EXPECT_EQ(graph.points().front(), (GraphPoint{1, 0}));
  EXPECT_EQ(graph.axisTitle(), "使用率(42%)");

  for (int sample = 0; sample < 30; ++sample) graph.AddSample(sample);
  EXPECT_EQ(graph.counter(), 51);
  EXPECT_EQ(graph.xMinimum(), 31);
  // The view always holds the 21 points from the x minimum to the counter.
  ASSERT_EQ(graph.points().size(), 21u);
  // The 30 samples 0 to 29 landed at x 22 to 51, so x 31 holds sample 9 and each later x holds one
  // more.
  for (int i = 0; i < 21; ++i) EXPECT_EQ(graph.points()[i], (GraphPoint{31 + i, 9 + i})) << i;
  EXPECT_EQ(graph.axisTitle(), "使用率(29%)");
}

TEST(CpuGraph, OnlyTheLowEightBitsOfASampleCount) {
  // Negative and large samples keep their low byte: 300 - 256 = 44, and -1 becomes 255.
  const std::pair<int, int> cases[] = {{100, 100}, {255, 255}, {256, 0}, {300, 44}, {-1, 255}};
  for (const auto& [sample, y] : cases) {
    CpuGraph graph;
    graph.AddSample(sample);
    EXPECT_EQ(graph.points().back().y, y) << sample;
  }
}

} // namespace
} // namespace zt
