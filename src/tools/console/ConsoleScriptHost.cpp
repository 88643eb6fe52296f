/*
 * Connects the map script interpreter to the console window. Map view routines go to the
 * MapViewHooks callbacks, and dialogs and messages go through ConsoleDesktop, with text converted
 * between Shift JIS and UTF-8 in both directions. While a script runs, Qt events keep being
 * processed: ProcessMessages does this at most once per kEventInterval and blocks for events while
 * the script is paused. Sleep runs a nested event loop and records it in sleeping_, so that Stop
 * can end the wait at once.
 */
#include "tools/console/ConsoleScriptHost.h"

#include "document/Cp932Codec.h"
#include "tools/console/core/ProgramLauncher.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <utility>

namespace zt::console {
namespace {

// Short enough for the window to feel live, long enough to cost little.
constexpr auto kEventInterval = std::chrono::milliseconds(10);

} // namespace

ConsoleScriptHost::ConsoleScriptHost(DocumentEditor& editor, MapViewHooks hooks, ConsoleDesktop& desktop)
    : MapScriptHost(editor), hooks_(std::move(hooks)), desktop_(desktop) {}

bool ConsoleScriptHost::Stop() {
  // The nested Sleep loop is quit first, so Sleep returns and the interpreter can see the stop at
  // its next statement.
  if (sleeping_) sleeping_->quit();
  return interpreter().Stop();
}

void ConsoleScriptHost::ProcessMessages() {
  if (interpreter().Paused()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return;
  }
  // Called between statements; for example, with the last processing 4 ms ago nothing happens, and
  // from 10 ms on the pending events are handled and the clock restarts.
  if (std::chrono::steady_clock::now() - lastEvents_ >= kEventInterval) ProcessEventsNow();
}

void ConsoleScriptHost::ProcessEventsNow() {
  QCoreApplication::processEvents();
  lastEvents_ = std::chrono::steady_clock::now();
}

std::string ConsoleScriptHost::InputBox(std::string_view caption, std::string_view prompt,
                                        std::string_view defaultText) {
  const auto entered =
      desktop_.InputBox(Utf8FromShiftJis(caption), Utf8FromShiftJis(prompt), Utf8FromShiftJis(defaultText));
  // A cancelled dialog returns the default text exactly as the script passed it, still in Shift
  // JIS.
  return entered ? Sjis(*entered) : std::string(defaultText);
}

std::int64_t ConsoleScriptHost::MessageBox(std::string_view text, std::string_view caption, std::int64_t flags) {
  return desktop_.MessageBox(Utf8FromShiftJis(text), Utf8FromShiftJis(caption), flags);
}

std::int64_t ConsoleScriptHost::Exec(std::string_view path, std::string_view cmdLine, bool wait) {
  // The callback keeps the window processing events while a program is waited for.
  return ExecCommandLine(path, cmdLine, wait, [this] { ProcessEventsNow(); });
}

// The desktop's opener takes no parameters for the file, so cmdLine is not used.
std::int64_t ConsoleScriptHost::Shell(std::string_view path, std::string_view) {
  return desktop_.OpenWithDesktop(Utf8FromShiftJis(path)) ? kShellOpened : kShellFailed;
}

void ConsoleScriptHost::Sleep(std::int64_t milliseconds) {
  if (milliseconds <= 0) return;
  QEventLoop loop;
  // QTimer takes an int, so longer waits are clamped to INT_MAX milliseconds.
  QTimer::singleShot(static_cast<int>(std::min<std::int64_t>(milliseconds, INT_MAX)), &loop, &QEventLoop::quit);
  // sleeping_ points to a local loop, so it is set only around exec and cleared right after it
  // returns.
  sleeping_ = &loop;
  loop.exec();
  sleeping_ = nullptr;
}

void ConsoleScriptHost::Display() {
  // Without a redraw hook, Display does nothing.
  if (hooks_.redraw) hooks_.redraw();
}

void ConsoleScriptHost::ShowMessage(std::string_view message) { desktop_.ShowMessage(Utf8FromShiftJis(message)); }

void ConsoleScriptHost::SetScrollPosition(int x, int y) {
  if (hooks_.scrollTo) hooks_.scrollTo(x, y);
}

} // namespace zt::console
