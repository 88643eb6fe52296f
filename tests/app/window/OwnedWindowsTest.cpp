// The windows of the main window: they stay above it, open inside its area
// the first time and come back where the user left them; message boxes go
// over the program's window in front.

#include "MainWindowFixture.h"

#include "app/cpu/CpuUsageWindow.h"
#include "app/ftp/FtpSettingsWindow.h"
#include "app/ftp/FtpWindow.h"
#include "app/shell/ProjectBrowser.h"
#include "app/window/AccessoryWindows.h"
#include "app/window/MessagePanel.h"
#include "app/window/NetCommands.h"
#include "app/window/QtDialogs.h"
#include "app/window/QuickSaveCommands.h"
#include "app/window/StatusLine.h"
#include "editor/edit/ClipboardView.h"
#include "editor/edit/MapEditCommands.h"
#include "editor/windows/OverviewWindow.h"
#include "editor/windows/ToolWindow.h"
#include "editor/windows/WorldMapEditor.h"
#include "net/windows/UrlWindow.h"
#include "net/windows/VersionWindow.h"
#include "tools/console/ScriptConsole.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace zt::test {
namespace {

struct Owned {
  const char* key;
  std::function<QWidget&(MainWindow&)> window;
  bool corner; // the small tool windows start in the top-right corner
};

const Owned kOwnedWindows[] = {
    {"ToolWindow", [](MainWindow& w) -> QWidget& { return w.accessories().toolWindow(); }, true},
    {"OverviewWindow", [](MainWindow& w) -> QWidget& { return w.accessories().overview(); }, true},
    {"ClipboardView", [](MainWindow& w) -> QWidget& { return w.mapEdit().clipboardView(); }, true},
    {"CpuUsageWindow", [](MainWindow& w) -> QWidget& { return w.accessories().cpuWindow(); }, true},
    {"WorldMapEditor", [](MainWindow& w) -> QWidget& { return w.accessories().worldMap(); }, false},
    {"ScriptConsole", [](MainWindow& w) -> QWidget& { return w.accessories().console(); }, false},
    {"UrlWindow", [](MainWindow& w) -> QWidget& { return w.netCommands().urlWindow(); }, false},
    {"VersionWindow", [](MainWindow& w) -> QWidget& { return w.netCommands().versionWindow(); }, false},
    {"FtpSettingsWindow", [](MainWindow& w) -> QWidget& { return *w.findChild<FtpSettingsWindow*>(); }, false},
    {"FtpWindow", [](MainWindow& w) -> QWidget& { return *w.findChild<FtpWindow*>(); }, false},
    {"ProjectBrowser", [](MainWindow& w) -> QWidget& { return w.quickSave().browser(); }, false},
};

class OwnedWindowsTest : public MainWindowFixture {
 protected:
  MainWindow& ShownWindow() {
    // Within the test screen of 800 x 600 pixels.
    MainWindow& w = Window();
    w.setGeometry(40, 30, 720, 540);
    w.show();
    return w;
  }
};

TEST_F(OwnedWindowsTest, TheyStayAboveTheMainWindowAndOpenInsideItsArea) {
  MainWindow& w = ShownWindow();
  const QRect area = w.geometry();
  for (const Owned& owned : kOwnedWindows) {
    QWidget& shown = owned.window(w);
    // A dialog or tool window of the main window: the window manager keeps
    // it above its owner (a plain window could sink behind it).
    EXPECT_TRUE(shown.windowType() == Qt::Dialog || shown.windowType() == Qt::Tool) << owned.key;
    EXPECT_EQ(shown.parentWidget(), &w) << owned.key;
    shown.show();
    const QRect placed = shown.frameGeometry();
    EXPECT_TRUE(area.contains(placed.center()))
        << owned.key << " at " << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
    if (owned.corner) {
      EXPECT_GE(placed.top(), w.centralWidget()->mapToGlobal(QPoint(0, 0)).y()) << owned.key << " below the menus";
      EXPECT_GT(placed.center().x(), area.center().x()) << owned.key << " in the right half";
      EXPECT_LT(placed.center().y(), area.center().y()) << owned.key << " in the upper half";
    }
    shown.hide();
  }
}

TEST_F(OwnedWindowsTest, TheyComeBackWhereTheUserLeftThem) {
  {
    MainWindow& w = ShownWindow();
    int n = 0;
    for (const Owned& owned : kOwnedWindows) {
      QWidget& shown = owned.window(w);
      shown.show();
      shown.move(20 + 30 * n, 40 + 10 * n);
      ++n;
      if (n % 2) shown.hide(); // the others are still open when the program closes
    }
    w.close();
  }

  MainWindow& w = ShownWindow();
  int n = 0;
  for (const Owned& owned : kOwnedWindows) {
    QWidget& shown = owned.window(w);
    shown.show();
    EXPECT_EQ(shown.pos(), QPoint(20 + 30 * n, 40 + 10 * n)) << owned.key;
    ++n;
  }
}

TEST_F(OwnedWindowsTest, APlaceOffEveryScreenIsNotUsed) {
  config->WriteString("windowpos", "UrlWindow", "-20000,-20000");
  MainWindow& w = ShownWindow();
  UrlWindow& url = w.netCommands().urlWindow();
  url.Present();
  EXPECT_TRUE(w.geometry().contains(url.frameGeometry().center()));
}

TEST_F(OwnedWindowsTest, TheUrlWindowCanBeLeftWithoutReading) {
  MainWindow& w = ShownWindow();
  UrlWindow& url = w.netCommands().urlWindow();
  url.Present();
  url.edit().setText("http://127.0.0.1:1/page.htm");
  bool chosen = false;
  QObject::connect(&url, &UrlWindow::urlChosen, [&] { chosen = true; });
  url.cancelButton().click();
  EXPECT_FALSE(url.isVisible());
  EXPECT_FALSE(chosen);
  EXPECT_EQ(url.cancelButton().text(), "キャンセル");
}

// Once the message box shows: notes its parent and closes it.
void CloseTheBoxWhenShown(QWidget*& owner) {
  QTimer::singleShot(0, [&owner] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      CloseTheBoxWhenShown(owner);
      return;
    }
    owner = box->parentWidget();
    box->buttons().front()->click();
  });
}

// Message boxes go over the program's window in front, which is in front
// again when they close; over the main window when no window of the program
// is in front.
TEST_F(OwnedWindowsTest, MessagesGoOverTheProgramsWindowInFront) {
  MainWindow& w = ShownWindow();
  QtDialogs messages(&w, w.messagePanel(), *w.findChild<StatusLine*>(), [] { return std::nullopt; });
  FtpWindow& ftp = *w.findChild<FtpWindow*>();
  ftp.show();
  QWidget stranger;
  stranger.show();
  const struct {
    QWidget* active;
    QWidget* owner;
  } cases[] = {{&ftp, &ftp}, {&w, &w}, {&stranger, &w}};
  for (const auto& c : cases) {
    QApplication::setActiveWindow(c.active);
    QWidget* owner = nullptr;
    CloseTheBoxWhenShown(owner);
    messages.Notify("お知らせ");
    EXPECT_EQ(owner, c.owner) << c.active->metaObject()->className();
  }
}

} // namespace
} // namespace zt::test
