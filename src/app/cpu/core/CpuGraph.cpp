/*
 * Holds the scrolling graph: the constructor seeds a flat zero line across the first view, and
 * AddSample shifts that view on by one step per sample.
 */
#include "app/cpu/core/CpuGraph.h"

namespace zt {

CpuGraph::CpuGraph() {
  for (int x = 0; x <= counter_; ++x) points_.push_back({x, 0});
}

void CpuGraph::AddSample(int sample) {
  xMinimum_ = counter_ - 19;
  ++counter_;
  const int value = sample & 0xFF;
  points_.push_back({counter_, value});
  while (!points_.empty() && points_.front().x < xMinimum_) points_.pop_front();
  axisTitle_ = "使用率(" + std::to_string(value) + "%)";
}

} // namespace zt
