/*
 * These tests cover CpuUsageWindow, a stay-on-top Qt window that reads the stat file it is given
 * on each Tick and plots the load on a CpuGraph. Sampling runs only while the window is shown. A
 * close event hides the window and stops sampling while keeping the graph.
 */
#include "app/cpu/CpuUsageWindow.h"

#include "support/TempDir.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace zt {
namespace {

class CpuUsageWindowTest : public ::testing::Test {
 protected:
  // Each tick reads the next /proc/stat text: `load` percent busy out of 1000 jiffies.
  void NextLoad(int load) {
    // Each call adds 1000 jiffies, load × 10 of them busy and the rest idle, so the sampler
    // measures exactly that percentage.
    user_ += static_cast<std::uint64_t>(load) * 10;
    idle_ += static_cast<std::uint64_t>(100 - load) * 10;
    folder.Write("stat", "cpu  " + std::to_string(user_) + " 0 0 " + std::to_string(idle_) + " 0 0 0 0 0 0\n");
    window.Tick();
  }

  test::TempDir folder;
  // There is no parent, and the window reads the fixture's stat file rather than the system's.
  CpuUsageWindow window{nullptr, folder.file("stat")};

 private:
  std::uint64_t user_ = 0, idle_ = 0;
};

TEST_F(CpuUsageWindowTest, IsAStayOnTopWindowOfItsSize) {
  EXPECT_EQ(window.windowTitle(), "CPU使用率");
  EXPECT_EQ(window.size(), QSize(442, 209));
  EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(CpuUsageWindowTest, SamplesOnlyWhileShownAndCloseOnlyHides) {
  EXPECT_FALSE(window.sampling());
  window.show();
  EXPECT_TRUE(window.sampling());
  NextLoad(0);
  NextLoad(50);
  // The graph starts at counter 20, and two ticks take it to 22.
  EXPECT_EQ(window.graph().counter(), 22);

  QCloseEvent close;
  QCoreApplication::sendEvent(&window, &close);
  // The close event is refused, so the window object lives on hidden rather than closing.
  EXPECT_FALSE(close.isAccepted());
  EXPECT_TRUE(window.isHidden());
  EXPECT_FALSE(window.sampling());

  // Shown again, the graph goes on from where it was.
  window.show();
  EXPECT_TRUE(window.sampling());
  EXPECT_EQ(window.graph().counter(), 22);
  EXPECT_EQ(window.graph().points().back(), (GraphPoint{22, 50}));
  window.hide();
}

TEST_F(CpuUsageWindowTest, DrawsTheLoadAsARedLineOnWhite) {
  NextLoad(0); // the first reading gives 0
  // After 20 ticks at 65, all but the oldest point of the 21-point view sit on the 65 line.
  for (int i = 0; i < 20; ++i) NextLoad(65);
  const QImage shot = window.grab().toImage();
  const QRectF area = window.plotArea();
  const double lineY = window.PlotPosition({0, 65}).y();
  EXPECT_NEAR(lineY, area.top() + area.height() / 2, 0.5); // 65 is halfway from 30 to 100

  int redOnLine = 0, redElsewhere = 0;
  // This scans the plot's middle column inside its border. Red must appear within 2 pixels of the
  // line and nowhere else.
  for (int y = static_cast<int>(area.top()) + 1; y < static_cast<int>(area.bottom()); ++y) {
    const QColor colour = shot.pixelColor(static_cast<int>(area.center().x()), y);
    const bool red = colour.red() > 200 && colour.green() < 120 && colour.blue() < 120;
    (std::abs(y - lineY) <= 2 ? redOnLine : redElsewhere) += red;
  }
  EXPECT_GT(redOnLine, 0);
  EXPECT_EQ(redElsewhere, 0);
  EXPECT_EQ(shot.pixelColor(static_cast<int>(area.left()) + 3, static_cast<int>(area.top()) + 3), QColor(Qt::white));
}

} // namespace
} // namespace zt
