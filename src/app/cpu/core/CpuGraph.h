#pragma once
// The points of the CPU usage graph: one sample a second, the last twenty
// seconds in view.

#include <deque>
#include <string>

namespace zt {

struct GraphPoint {
  int x;
  int y;
  bool operator==(const GraphPoint&) const = default;
};

class CpuGraph {
 public:
  static constexpr int kYMinimum = 30;
  static constexpr int kYMaximum = 100;
  static constexpr int kYStep = 10;

  // Counter 20 and 21 points at y = 0, x = 0 to 20.
  CpuGraph();

  // Moves the view on by one: the x minimum becomes counter - 19, the
  // counter goes up by one and the point (counter, low 8 bits of the sample)
  // is added. Points left of the view are let go.
  void AddSample(int sample);

  int counter() const { return counter_; }
  // The view spans x from xMinimum() to counter().
  int xMinimum() const { return xMinimum_; }
  const std::deque<GraphPoint>& points() const { return points_; }
  // The title of the y axis, "使用率(" + the last sample + "%)" (UTF-8).
  const std::string& axisTitle() const { return axisTitle_; }

 private:
  int counter_ = 20;
  int xMinimum_ = 0;
  std::deque<GraphPoint> points_;
  std::string axisTitle_ = "使用率";
};

} // namespace zt
