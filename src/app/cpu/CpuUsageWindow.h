#pragma once
// The window "CPU使用率": the processor load of the last twenty seconds as a
// red line on white, sampled once a second while the window is shown. It
// stays above other windows; its close box only hides it, and the graph and
// its counter carry on when it is shown again.

#include "app/cpu/core/CpuGraph.h"
#include "app/cpu/core/CpuLoadSampler.h"

#include <QTimer>
#include <QWidget>

#include <string>

namespace zt {

class CpuUsageWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 442;
  static constexpr int kHeight = 209;
  static constexpr int kSampleMilliseconds = 1000;

  explicit CpuUsageWindow(QWidget* parent = nullptr, std::string statPath = "/proc/stat");

  // One sampling step: what the timer does every second.
  void Tick();
  bool sampling() const { return timer_.isActive(); }
  const CpuGraph& graph() const { return graph_; }

  // Where the graph is drawn, and where a point of it lands there.
  QRectF plotArea() const;
  QPointF PlotPosition(const GraphPoint& point) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  CpuLoadSampler sampler_;
  CpuGraph graph_;
  QTimer timer_;
};

} // namespace zt
