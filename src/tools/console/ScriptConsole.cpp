/*
 * Provides the script console window: a run/stop button above a plain-text editor holding the Poor
 * Pascal program, with menu actions to open and save it. The button's caption holds the run state.
 * RunProgram sets it to the stop caption and runs the host, which processes events, so a second
 * click re-enters RunOrStop while the run is still on the stack. Text moves between the UTF-8
 * editor and the Shift JIS host and files through MemoLines and SetMemoLines. The host is built on
 * *desktop_, which requires desktop_ to be declared before host_.
 */
#include "tools/console/ScriptConsole.h"

#include "document/Cp932Codec.h"
#include "formats/DocumentFile.h"
#include "formats/FileError.h"
#include "formats/TextFile.h"
#include "tools/console/QtConsoleDesktop.h"
#include "tools/script/ScriptError.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zt::console {
namespace {

// RunOrStop compares the button text against kStopCaption to decide between running and stopping.
constexpr const char* kRunCaption = "実行(&E)";
constexpr const char* kStopCaption = "実行終了";
constexpr const char* kScriptFilter = "PPAファイル(*.ppa)|*.ppa|全てのファイル(*.*)|*.*";

// The starting program lists the callable routines as comments above an empty begin…end body.
constexpr const char* kInitialText = "//Poor Pascal(Project PPA参照\n"
                                     "//procedure SetMapValue(x,y,stage:integer,moji:string);\n"
                                     "//function GetMapValue(x,y,stage):string;\n"
                                     "//procedure Display();\n"
                                     "//procedure ShowMessage(message:string);\n"
                                     "//procedure SetScrollPosition(x,y:integer);\n"
                                     "begin\n"
                                     "\n"
                                     "end";

} // namespace

ScriptConsole::ScriptConsole(DocumentEditor& editor, MapViewHooks hooks, QWidget* parent,
                             std::unique_ptr<ConsoleDesktop> desktop, const QString& folder)
    : QMainWindow(parent), desktop_(desktop ? std::move(desktop) : std::make_unique<QtConsoleDesktop>(this, folder)),
      host_(editor, std::move(hooks), *desktop_), programText_(new QPlainTextEdit),
      runButton_(new QPushButton(kRunCaption)) {
  setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint); // a window of its parent, which it stays above
  setWindowTitle("Exec");

  QMenu* file = menuBar()->addMenu("ファイル(&F)");
  connect(file->addAction("開く(&O)"), &QAction::triggered, this, &ScriptConsole::OpenScript);
  connect(file->addAction("保存(&S)"), &QAction::triggered, this, &ScriptConsole::SaveScript);

  auto* strip = new QWidget;
  auto* stripLayout = new QHBoxLayout(strip);
  stripLayout->setContentsMargins(4, 4, 4, 4);
  stripLayout->addWidget(runButton_);
  stripLayout->addStretch();
  connect(runButton_, &QPushButton::clicked, this, &ScriptConsole::RunOrStop);

  programText_->setObjectName("Memo1");
  programText_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  programText_->setLineWrapMode(QPlainTextEdit::NoWrap);
  programText_->setPlainText(QString::fromUtf8(kInitialText));

  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(strip);
  layout->addWidget(programText_);
  setCentralWidget(central);
  resize(480, 360);
}

ScriptConsole::~ScriptConsole() = default;

void ScriptConsole::Present() {
  // A minimized window must be restored; show alone would leave it minimized.
  if (isMinimized()) showNormal();
  else show();
  raise();
  activateWindow();
}

bool ScriptConsole::TextHasFocus() const { return programText_->hasFocus(); }

void ScriptConsole::RunOrStop() {
  // Any caption other than the stop caption means no run is in progress.
  if (runButton_->text() != kStopCaption) {
    RunProgram();
  } else if (host_.Stop()) {
    // The run, further down the stack, ends at its next statement and sets the caption back.
    desktop_->ShowError(Utf8FromShiftJis(script::TPoorPascal::StopMessage()));
  } else {
    // Stop found no running script, for example after an error left the stop caption; only the
    // caption is reset.
    runButton_->setText(kRunCaption);
  }
}

// The interpreter processes events between statements, so a click on the
// button arrives here while the run is still going on.
void ScriptConsole::RunProgram() {
  runButton_->setText(kStopCaption);
  try {
    // Run returns when the script ends or after a stop, and both cases reset the caption below.
    host_.Run(MemoLines());
  } catch (const script::ScriptError& e) {
    // The caption stays "実行終了": the next click only sets it back.
    desktop_->ShowError(Utf8FromShiftJis(e.what()));
    return;
  } catch (const std::exception& e) {
    // Messages of other exceptions are shown as they are, without Shift JIS conversion.
    desktop_->ShowError(e.what());
    return;
  }
  runButton_->setText(kRunCaption);
}

void ScriptConsole::OpenScript() {
  const auto path = desktop_->OpenFile(kScriptFilter, lastPath_);
  if (!path) return;
  try {
    // lastPath_ changes only after a successful read, so a failed open keeps the previous starting
    // path for the next dialog.
    SetMemoLines(ReadDocumentLines(*path));
  } catch (const FileError& e) {
    desktop_->ShowError(e.what());
    return;
  }
  lastPath_ = *path;
}

void ScriptConsole::SaveScript() {
  const auto path = desktop_->SaveFile(kScriptFilter, lastPath_);
  if (!path) return;
  try {
    // The editor's lines are written in Shift JIS.
    WriteTextLines(*path, MemoLines());
  } catch (const FileError& e) {
    desktop_->ShowError(e.what());
    return;
  }
  lastPath_ = *path;
}

void ScriptConsole::closeEvent(QCloseEvent* event) {
  // A hidden script could not be stopped any more.
  if (Running()) host_.Stop();
  // The stop only marks the run as ending; the window then closes normally.
  QMainWindow::closeEvent(event);
}

std::vector<std::string> ScriptConsole::MemoLines() const {
  std::vector<std::string> lines;
  // Splitting on '\n' gives one entry per line, including an empty last line when the text ends
  // with a newline.
  for (const QString& line : programText_->toPlainText().split('\n')) lines.push_back(Sjis(line.toStdString()));
  return lines;
}

void ScriptConsole::SetMemoLines(const std::vector<std::string>& shiftJisLines) {
  QStringList lines;
  for (const std::string& line : shiftJisLines) lines << QString::fromStdString(Utf8FromShiftJis(line));
  // The Shift JIS lines from the file are converted to UTF-8 for the editor and joined with '\n'.
  programText_->setPlainText(lines.join('\n'));
}

} // namespace zt::console
