/*
 * Connects the editor's play and check commands to the player window and the background stage
 * checker, and draws their results over the map. Play and CheckStage both start from
 * PageOfDocument, which first takes the settings page's values, so both see what the user has
 * typed. A finished play or check becomes a PlayOverlay on the map view. Any edit to the document
 * cancels a running check. A clearable verdict can reopen the play window to watch its route.
 */
#include "app/window/PlayCommands.h"

#include "app/window/CommandTable.h"
#include "app/window/FilePicker.h"
#include "document/Cp932Codec.h"
#include "editor/core/DocumentEditor.h"
#include "editor/edit/MapEditCommands.h"
#include "editor/map/MapPage.h"
#include "editor/map/MapView.h"
#include "editor/pattern/PatternImage.h"
#include "formats/Dialogs.h"
#include "play/core/InputLog.h"
#include "play/page/DocumentPage.h"
#include "play/view/PlaySession.h"

#include <QAction>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolButton>

namespace zt {
namespace {

// The time limit handed to the checker for one stage; the progress bar's range is read back from
// the checker after it starts.
constexpr auto kCheckBudget = std::chrono::seconds(10);

// The checker's answer in one line, as zarnotool-cli check prints it.
std::string VerdictLine(const play::StageVerdict& verdict, int gameSpeed) {
  std::string line = "ステージ " + std::to_string(verdict.stage) + ": ";
  switch (verdict.verdict) {
    case play::Verdict::Clearable: {
      // Reads game_speed as milliseconds per frame and rounds to the nearest tenth of a second
      // with +50: 300 frames at speed 70 gives (21000 + 50) / 100 = 210 tenths, printed as "21.0".
      const long long tenths = (static_cast<long long>(verdict.frames) * gameSpeed + 50) / 100;
      return line + "クリアできます（" + std::to_string(verdict.frames) + " フレーム、ゲームスピードで " +
             std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " 秒）";
    }
    case play::Verdict::Impossible: return line + "クリアできません: " + verdict.reason;
    case play::Verdict::Unknown: break;
  }
  // Unknown, and any verdict the switch does not return for, ends with the checker's reason.
  return line + "わかりませんでした: " + verdict.reason;
}

} // namespace

PlayCommands::PlayCommands(QMainWindow& window, Services services)
    : QObject(&window), window_(window), services_(std::move(services)) {
  setObjectName("PlayCommands");
  progress_ = new QProgressBar(&window);
  progress_->setObjectName("checkProgress");
  progress_->setMaximumWidth(160);
  progress_->setTextVisible(false);
  cancel_ = new QToolButton(&window);
  cancel_->setObjectName("cancelCheck");
  cancel_->setText("チェック中止");
  // Both widgets stay in the status bar permanently but hidden; CheckStage shows them and
  // CheckEnded hides them again.
  for (QWidget* widget : {static_cast<QWidget*>(progress_), static_cast<QWidget*>(cancel_)}) {
    window.statusBar()->addPermanentWidget(widget);
    widget->hide();
  }
  connect(cancel_, &QToolButton::clicked, &checker_, &play::StageCheckRunner::Cancel);
  connect(&checker_, &play::StageCheckRunner::progressed, this, &PlayCommands::ShowProgress);
  connect(&checker_, &play::StageCheckRunner::finished, this, &PlayCommands::CheckEnded);
  // An edit makes the running check's answer stale.
  services_.editor.AddListener([this](const DocumentEdit&) { checker_.Cancel(); });
}

void PlayCommands::Bind(CommandTable& commands, MapEditCommands& mapMenu) {
  commands.Bind(Command::Play, [this] { Play(std::nullopt); });
  commands.Bind(Command::CheckStage, [this] { CheckStage(); });
  QAction& showPath = *commands.action(Command::ShowPlayPath);
  // The lambda reads the action's checked state each time it fires, so the overlay follows the
  // toggle; the toggle starts checked.
  commands.Bind(Command::ShowPlayPath, [this, &showPath] { services_.view.ShowPlayOverlay(showPath.isChecked()); });
  showPath.setChecked(true);
  mapMenu.SetPlayFromCell([this](CellPos cell) {
    // Goes through calls.run like the other window commands, unlike the menu command bound above.
    services_.calls.run([this, cell] { Play(play::Cell{cell.x, cell.y}); });
  });
}

play::PageValues PlayCommands::PageOfDocument() {
  // Without this, values typed on the settings page but not yet taken would be missing from the
  // page the player or checker gets.
  services_.calls.takeSettings(); // the settings page's values as they stand
  return play::PageValuesOf(services_.editor.document());
}

void PlayCommands::Play(std::optional<play::Cell> from) {
  const StageDocument& doc = services_.editor.document();
  if (!doc.loaded) return;
  // Only one play window exists at a time; it deletes itself on close and the QPointer then reads
  // null.
  if (playWindow_) playWindow_->close();
  playStage_ = doc.currentStage;
  const PatternImage& pattern = services_.pattern;
  play::PlayWindow::Files files;
  files.pickLog = [this] {
    const auto choice = services_.files.OpenFile({"*.log", "入力ログ (*.log)|*.log|すべてのファイル (*.*)|*"});
    return choice ? choice->path : std::string();
  };
  files.pickSave = [this] {
    const auto choice = services_.files.SaveFile({"play.log", "入力ログ (*.log)|*.log"});
    return choice ? choice->path : std::string();
  };
  files.tell = [this](const std::string& message) { services_.dialogs.Notify(message); };
  // The document's stages are counted from 0, while the player takes them from 1.
  playWindow_ = new play::PlayWindow(PageOfDocument(), playStage_ + 1, from, pattern.raw(), pattern.transparentColour(),
                                     std::move(files), &window_);
  playWindow_->setAttribute(Qt::WA_DeleteOnClose);
  connect(playWindow_, &play::PlayWindow::finished, this, &PlayCommands::PlayEnded);
  playWindow_->show();
  playWindow_->activateWindow();
  playWindow_->view().setFocus();
}

// The hero's path goes over the map, and the editor shows again as it was.
void PlayCommands::PlayEnded() {
  // The guard returns early when the window is already gone, since the path is read from its
  // session.
  if (!playWindow_) return;
  PlayOverlay overlay;
  overlay.stage = playStage_;
  for (const auto& [x, y] : playWindow_->view().session().path()) overlay.path.push_back({x, y});
  services_.view.SetPlayOverlay(std::move(overlay));
  window_.activateWindow();
}

void PlayCommands::CheckStage() {
  const StageDocument& doc = services_.editor.document();
  if (!doc.loaded) return;
  // Choosing the command again while a check runs cancels it instead of starting another.
  if (checker_.running()) {
    checker_.Cancel();
    return;
  }
  checkStage_ = doc.currentStage;
  checker_.Start(PageOfDocument(), checkStage_ + 1, kCheckBudget);
  progress_->setRange(0, static_cast<int>(checker_.budget()));
  progress_->setValue(0);
  progress_->show();
  cancel_->show();
  services_.calls.status(
      QString::fromStdString("ステージ " + std::to_string(checkStage_ + 1) + " をチェックしています..."));
}

void PlayCommands::ShowProgress(qint64 elapsed, qint64 budget) {
  // Clamps elapsed time to the budget so an overrunning check leaves the bar full rather than out
  // of range.
  progress_->setValue(static_cast<int>(std::min(elapsed, budget)));
}

void PlayCommands::CheckEnded() {
  progress_->hide();
  cancel_->hide();
  const play::StageVerdict& verdict = checker_.verdict();
  // The page is built again here, settings taken, so the replay and the time in seconds use the
  // current game speed.
  const play::PageValues page = PageOfDocument();
  const int gameSpeed = page.Int("game_speed", 70);
  const std::string line = VerdictLine(verdict, gameSpeed);
  services_.calls.status(QString::fromStdString(line));
  PlayOverlay overlay;
  overlay.stage = checkStage_;
  for (const play::Cell& cell : verdict.reachable) overlay.reachable.push_back({cell.x, cell.y});
  if (verdict.verdict == play::Verdict::Clearable) {
    // The route, played once more for its path; the play window can show it.
    play::PlaySession route(page, checkStage_ + 1, std::nullopt);
    // The verdict carries only the route's input log; replaying it key by key in a fresh session
    // gives the cells the hero walks.
    for (const play::Keys keys : play::ParseInputLog(verdict.route).log.Expand()) route.Step(keys);
    for (const auto& [x, y] : route.path()) overlay.path.push_back({x, y});
  }
  services_.view.SetPlayOverlay(std::move(overlay));
  // Stages that are not clearable end with a notice; only clearable ones offer to watch the route.
  if (verdict.verdict != play::Verdict::Clearable) {
    services_.dialogs.Notify(line);
    return;
  }
  if (services_.dialogs.Ask(
          {"確認", line + "\nルートをプレイウィンドウで見ますか？", Buttons::YesNo, Icon::Question}) != Answer::Yes)
    return;
  // Opens a new play window from the stage's start and feeds it the same expanded route to watch.
  Play(std::nullopt);
  playWindow_->Watch(play::ParseInputLog(verdict.route).log.Expand());
}

} // namespace zt
