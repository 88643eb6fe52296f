// The console window in a running event loop: its text, the run and stop
// cycle, pauses, errors, and opening and saving programs.

#include "tools/console/ScriptConsole.h"

#include "document/Cp932Codec.h"
#include "document/StageDocument.h"
#include "editor/core/DocumentEditor.h"
#include "support/TempDir.h"

#include <QElapsedTimer>
#include <QFontDatabase>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>

namespace zt::console {
namespace {

using test::TempDir;

// Scripted file choices; records every message and error shown.
class FakeDesktop : public ConsoleDesktop {
 public:
  // Next takes entries from the front, one per dialog; once a queue is empty, every further dialog
  // returns nullopt, which the console takes as a cancel.
  std::deque<std::string> opens, saves; // the next choices; cancel when empty
  // filters gets the filter of every open and save request, including cancelled ones, because Next
  // records it before looking at the queue.
  std::vector<std::string> filters, messages, errors;
  // Called from inside ShowMessage, so it runs while the script is still being executed;
  // ClickAndWhileRunning uses it to schedule its action.
  std::function<void()> onMessage; // runs while a message is "shown"

  std::optional<std::string> OpenFile(const std::string& filter, const std::string&) override {
    return Next(filter, opens);
  }
  std::optional<std::string> SaveFile(const std::string& filter, const std::string&) override {
    return Next(filter, saves);
  }
  void ShowMessage(const std::string& text) override {
    messages.push_back(text);
    if (onMessage) onMessage();
  }
  void ShowError(const std::string& text) override { errors.push_back(text); }
  // Records its text like ShowMessage but never calls onMessage, and always answers 1.
  std::int64_t MessageBox(const std::string& text, const std::string&, std::int64_t) override {
    messages.push_back(text);
    return 1;
  }
  // Always answers as a cancelled input, and OpenWithDesktop below always reports failure.
  std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  bool OpenWithDesktop(const std::string&) override { return false; }

 private:
  std::optional<std::string> Next(const std::string& filter, std::deque<std::string>& queue) {
    filters.push_back(filter);
    if (queue.empty()) return std::nullopt;
    std::string next = queue.front();
    queue.pop_front();
    return next;
  }
};

// kRun is the idle caption and kStop the caption while a script runs or after an error; kStopped
// is the error shown when the stop button ends a run.
const char* const kRun = "実行(&E)";
const char* const kStop = "実行終了";
const char* const kStopped = "実行を中断しました";
// Runs until stopped; the message shows that it started.
const char* const kEndless = "var i: integer;\nbegin\n  ShowMessage('start');\n  while True do i := i + 1;\nend";

class ScriptConsoleTest : public ::testing::Test {
 protected:
  // The fake desktop is handed to the console, which owns it; the raw desktop pointer stays valid
  // only while console lives. The hooks count redraws and record every scroll target.
  ScriptConsoleTest() {
    doc.stageType = StageType::FourStage;
    auto fake = std::make_unique<FakeDesktop>();
    desktop = fake.get();
    MapViewHooks hooks;
    hooks.redraw = [this] { ++redraws; };
    hooks.scrollTo = [this](int x, int y) { scrolls.push_back({x, y}); };
    // console is declared after doc and editor, so it is destroyed before the objects it was
    // given.
    console = std::make_unique<ScriptConsole>(editor, hooks, nullptr, std::move(fake));
    console->show();
  }

  QString Caption() { return console->runButton().text(); }
  void SetText(const std::string& utf8) { console->programText().setPlainText(QString::fromStdString(utf8)); }
  std::string Text() { return console->programText().toPlainText().toStdString(); }
  // Clicks the run button and calls `action` from the event loop shortly
  // after the script showed its first message, while the run goes on.
  void ClickAndWhileRunning(const std::function<void()>& action) {
    // Only the first message schedules the action, so a script that shows several messages still
    // gets just one timer.
    bool scheduled = false;
    desktop->onMessage = [&] {
      // The timer can only fire if the run keeps the event loop turning; with kEndless, RunOrStop
      // returns only after the action has stopped the run. Using the console as the context drops
      // the timer if the console is gone.
      if (!scheduled) QTimer::singleShot(50, console.get(), action);
      scheduled = true;
    };
    // RunOrStop returns only when the run is over; onMessage is cleared right after because it
    // refers to scheduled and action, which end with this call.
    console->RunOrStop();
    desktop->onMessage = nullptr;
  }

  StageDocument doc;
  DocumentEditor editor{doc};
  FakeDesktop* desktop;
  int redraws = 0;
  std::vector<std::pair<int, int>> scrolls;
  std::unique_ptr<ScriptConsole> console;
};

TEST_F(ScriptConsoleTest, TheWindowAsItOpens) {
  EXPECT_EQ(console->windowTitle(), "Exec");
  EXPECT_EQ(Caption(), kRun);
  EXPECT_EQ(Text(), "//Poor Pascal(Project PPA参照\n"
                    "//procedure SetMapValue(x,y,stage:integer,moji:string);\n"
                    "//function GetMapValue(x,y,stage):string;\n"
                    "//procedure Display();\n"
                    "//procedure ShowMessage(message:string);\n"
                    "//procedure SetScrollPosition(x,y:integer);\n"
                    "begin\n"
                    "\n"
                    "end");
  const QList<QAction*> menus = console->menuBar()->actions();
  ASSERT_EQ(menus.size(), 1);
  EXPECT_EQ(menus[0]->text(), "ファイル(&F)");
  const QList<QAction*> items = menus[0]->menu()->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->text(), "開く(&O)");
  EXPECT_EQ(items[1]->text(), "保存(&S)");
  // The system's fixed font, whatever font the machine resolves it to.
  EXPECT_EQ(console->programText().font(), QFontDatabase::systemFont(QFontDatabase::FixedFont));

  // The initial text is only comments around an empty begin end, so running it shows nothing and
  // leaves the document unmodified.
  console->RunOrStop(); // the initial text does nothing
  EXPECT_EQ(Caption(), kRun);
  EXPECT_TRUE(desktop->messages.empty() && desktop->errors.empty());
  EXPECT_FALSE(doc.modified());
}

TEST_F(ScriptConsoleTest, AScriptDrawsDisplaysAndScrolls) {
  // With currentStage 1, the write through `stage` lands in doc.stages[1], and the read through
  // `stage2` gives back the same 'B'.
  doc.currentStage = 1;
  SetText("begin\n  SetMapValue(3, 29, stage, 'B');\n  Display;\n  SetScrollPosition(500, -3);\n"
          "  ShowMessage(GetMapValue(3, 29, stage2))\nend");
  console->RunOrStop();
  EXPECT_EQ(Caption(), kRun);
  EXPECT_TRUE(desktop->errors.empty());
  EXPECT_EQ(desktop->messages, std::vector<std::string>{"B"});
  EXPECT_EQ(TileCodeToChar(doc.stages[1].at(3, 29)), 'B');
  EXPECT_EQ(redraws, 1);
  // The scroll request of 500, -3 reaches the hook as 179, 0: x is brought down and y up into
  // range. Display accounts for the single redraw.
  EXPECT_EQ(scrolls, (std::vector<std::pair<int, int>>{{179, 0}}));
  EXPECT_TRUE(doc.modified());
}

TEST_F(ScriptConsoleTest, TheStopButtonEndsARunningScript) {
  SetText(kEndless);
  bool sawRunning = false;
  ClickAndWhileRunning([&] {
    // This is checked from inside the timer, while the loop is still spinning, so it sees the
    // running state and the stop caption.
    sawRunning = console->Running() && Caption() == kStop;
    console->runButton().click();
  });
  EXPECT_TRUE(sawRunning);
  EXPECT_FALSE(console->Running());
  EXPECT_EQ(Caption(), kRun);
  EXPECT_EQ(desktop->messages, std::vector<std::string>{"start"});
  EXPECT_EQ(desktop->errors, std::vector<std::string>{kStopped});

  // After a stop the console runs again, here a bare statement without begin and end.
  SetText("ShowMessage('again')");
  console->RunOrStop();
  EXPECT_EQ(desktop->messages, (std::vector<std::string>{"start", "again"}));
}

TEST_F(ScriptConsoleTest, AClickWhileRunningNeverStartsASecondRun) {
  SetText(kEndless);
  ClickAndWhileRunning([&] {
    // The text changed while a run is going; the click acts as a stop, so the new text is never
    // run.
    SetText("ShowMessage('second')");
    console->runButton().click();
  });
  EXPECT_EQ(desktop->messages, std::vector<std::string>{"start"});
  EXPECT_EQ(desktop->errors, std::vector<std::string>{kStopped});
}

TEST_F(ScriptConsoleTest, APauseWaitsForTheStopButton) {
  // Pause holds the run until the stop button is clicked; 'after' is never shown because the stop
  // ends the run.
  SetText("ShowMessage('before'); Pause; ShowMessage('after')");
  std::vector<std::string> seenWhilePaused;
  ClickAndWhileRunning([&] {
    seenWhilePaused = desktop->messages;
    console->runButton().click();
  });
  EXPECT_EQ(seenWhilePaused, std::vector<std::string>{"before"});
  EXPECT_EQ(desktop->messages, std::vector<std::string>{"before"});
  EXPECT_EQ(desktop->errors, std::vector<std::string>{kStopped});
  EXPECT_EQ(Caption(), kRun);
}

TEST_F(ScriptConsoleTest, TheStopButtonEndsASleepAtOnce) {
  SetText("ShowMessage('start'); Sleep(60000); ShowMessage('after')");
  QElapsedTimer clock;
  clock.start();
  ClickAndWhileRunning([&] { console->runButton().click(); });
  // Sleep(60000) would take a minute; finishing within 10 seconds shows that a stop interrupts the
  // sleep.
  EXPECT_LT(clock.elapsed(), 10000);
  EXPECT_EQ(desktop->messages, std::vector<std::string>{"start"});
  EXPECT_EQ(Caption(), kRun);
}

TEST_F(ScriptConsoleTest, ClosingTheWindowStopsTheScriptQuietly) {
  SetText(kEndless);
  // A close during a run ends it without the kStopped error and hides the window.
  ClickAndWhileRunning([&] { console->close(); });
  EXPECT_FALSE(console->Running());
  EXPECT_FALSE(console->isVisible());
  EXPECT_TRUE(desktop->errors.empty());
  EXPECT_EQ(Caption(), kRun);
}

TEST_F(ScriptConsoleTest, AfterAnErrorTheNextClickOnlyResetsTheCaption) {
  SetText("begin\n  ShowMessage('ran');\n  x := 1\nend");
  console->RunOrStop();
  // 'ran' was shown before the error, so the script runs up to the faulty statement. The caption
  // is left on kStop although nothing is running.
  EXPECT_EQ(desktop->errors, std::vector<std::string>{"文法エラーです[x]"});
  EXPECT_EQ(Caption(), kStop);
  EXPECT_FALSE(console->Running());

  // This click only puts the caption back to kRun; the third click below runs the script again,
  // repeating both the message and the error.
  console->RunOrStop();
  EXPECT_EQ(Caption(), kRun);
  EXPECT_EQ(desktop->messages.size(), 1u); // nothing ran
  EXPECT_EQ(desktop->errors.size(), 1u);

  console->RunOrStop();
  EXPECT_EQ(desktop->messages.size(), 2u);
  EXPECT_EQ(desktop->errors.size(), 2u);
}

TEST_F(ScriptConsoleTest, OpenAndSaveShiftJisFiles) {
  const TempDir dir;
  const std::string filter = "PPAファイル(*.ppa)|*.ppa|全てのファイル(*.*)|*.*";
  // The file is Shift JIS with CRLF line ends; the opened text has LF line ends and no line break
  // after the last line.
  dir.Write("in.ppa", Sjis("begin\r\n  ShowMessage('日本語の表示')\r\nend\r\n"));
  desktop->opens.push_back(dir.file("in.ppa"));
  console->OpenScript();
  EXPECT_EQ(Text(), "begin\n  ShowMessage('日本語の表示')\nend");

  SetText("// 保存する\nbegin\nend");
  desktop->saves.push_back(dir.file("saved")); // typed without an extension
  console->SaveScript();
  // The save writes Shift JIS with CRLF, adds a CRLF after the last line, and adds no .ppa to a
  // name typed without one.
  EXPECT_EQ(dir.Read("saved"), Sjis("// 保存する\r\nbegin\r\nend\r\n"));
  EXPECT_FALSE(dir.Exists("saved.ppa"));
  // Both dialogs were given the same filter: pairs of description and pattern, separated by '|'.
  EXPECT_EQ(desktop->filters, (std::vector<std::string>{filter, filter}));

  // Both queues are empty now, so both dialogs count as cancelled and produce no error.
  console->OpenScript(); // cancelled
  console->SaveScript();
  EXPECT_EQ(Text(), "// 保存する\nbegin\nend");
  EXPECT_TRUE(desktop->errors.empty());
}

TEST_F(ScriptConsoleTest, AFileThatFailsLeavesTheTextAsItWas) {
  const TempDir dir;
  SetText("begin end");
  desktop->opens.push_back(dir.file("missing.ppa"));
  console->OpenScript();
  desktop->saves.push_back(dir.file("no/such/folder/x.ppa"));
  console->SaveScript();
  EXPECT_EQ(Text(), "begin end");
  ASSERT_EQ(desktop->errors.size(), 2u);
  // Each failure is reported as one error that names the file, and the text keeps its content.
  EXPECT_NE(desktop->errors[0].find("missing.ppa"), std::string::npos);
  EXPECT_NE(desktop->errors[1].find("x.ppa"), std::string::npos);
}

TEST_F(ScriptConsoleTest, HostileScripts) {
  const TempDir dir;
  // 1 MB of script opens whole and runs.
  std::string longScript;
  // Each line is "// " plus 97 characters plus CRLF, 102 bytes, so 10000 lines make 1,020,000
  // bytes; the final code line brings the count to 10001 blocks.
  for (int i = 0; i < 10000; ++i) longScript += "// " + std::string(97, 'c') + "\r\n";
  dir.Write("long.ppa", longScript + "begin ShowMessage('end') end\r\n");
  desktop->opens.push_back(dir.file("long.ppa"));
  console->OpenScript();
  EXPECT_EQ(console->programText().document()->blockCount(), 10001);
  console->RunOrStop();
  EXPECT_EQ(desktop->messages, std::vector<std::string>{"end"});

  // Nesting without end stops with a message.
  std::string deep;
  // 2000 levels of begin ... end nesting, each one wrapped around the previous text.
  for (int i = 0; i < 2000; ++i) deep = "begin " + deep + " end";
  SetText(deep);
  console->RunOrStop();
  EXPECT_EQ(desktop->errors, std::vector<std::string>{"入れ子が深すぎます"});

  // A file far larger than any script is refused before it is read.
  dir.Write("huge.ppa", "");
  // The file grows to 200 << 20 bytes, 200 MiB, without any content being written; the open is
  // refused and the text keeps the nested script.
  std::filesystem::resize_file(dir.file("huge.ppa"), 200u << 20);
  desktop->opens.push_back(dir.file("huge.ppa"));
  console->OpenScript();
  EXPECT_EQ(desktop->errors.back(), "ファイルが大きすぎます (16MBまで): " + dir.file("huge.ppa"));
  EXPECT_EQ(Text(), deep);
}

TEST_F(ScriptConsoleTest, TellsWhenTheTextBoxHasTheFocus) {
  console->Present();
  // Present must make the window active; qWaitForWindowActive waits for the window system before
  // focus is set.
  ASSERT_TRUE(QTest::qWaitForWindowActive(console.get()));
  console->programText().setFocus();
  EXPECT_TRUE(console->TextHasFocus());
  console->runButton().setFocus();
  EXPECT_FALSE(console->TextHasFocus());
}

} // namespace
} // namespace zt::console
