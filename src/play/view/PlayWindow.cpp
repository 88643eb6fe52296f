/*
 * Hosts a PlayView with a status label and buttons in its own window. The view's stepped signal
 * refreshes the label with the frame count and either the outcome or the pause; Esc closes the
 * window, and closeEvent pauses play before emitting finished. Input logs go through the callbacks
 * in files_: saving writes the session's log text line by line, and opening parses a file and
 * replays it from the stage's start.
 */
#include "play/view/PlayWindow.h"

#include "formats/TextFile.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <fstream>
#include <sstream>

namespace zt::play {
namespace {

// Indexed by the outcome's integer value; ShowState reads it only once play has an outcome.
const char* const kOutcomeTexts[] = {"", "クリア", "ゲームオーバー", "リンク土管", "タイムアップ"};

} // namespace

PlayWindow::PlayWindow(PageValues page, int stage, std::optional<Cell> from, const QImage& pattern, QRgb transparent,
                       Files files, QWidget* parent)
    : QWidget(parent, Qt::Window), files_(std::move(files)) {
  setWindowTitle("プレイ");
  setObjectName("PlayWindow");
  view_ = new PlayView(std::move(page), stage, from, pattern, transparent, this);
  state_ = new QLabel(this);
  auto* restart = new QPushButton("最初から(&R)", this);
  auto* save = new QPushButton("入力ログを保存(&S)...", this);
  auto* open = new QPushButton("入力ログを開く(&O)...", this);
  // Buttons take no focus, so the keyboard stays with the view and Space never presses a button.
  for (QPushButton* button : {restart, save, open}) button->setFocusPolicy(Qt::NoFocus);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(state_, 1);
  buttons->addWidget(restart);
  buttons->addWidget(save);
  buttons->addWidget(open);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(view_);
  layout->addWidget(new QLabel("←→ 4 6: 歩く（2回押すと走る）  Space Z: ジャンプ  X: アクション  ↓: 土管  "
                               "P: 一時停止  .: 1フレーム  R: 最初から  Esc: 終了",
                               this));
  layout->addLayout(buttons);
  // Restarting with the view's own page keeps the values that play began with.
  connect(restart, &QPushButton::clicked, this, [this] { view_->Restart(view_->page()); });
  connect(save, &QPushButton::clicked, this, &PlayWindow::SaveLog);
  connect(open, &QPushButton::clicked, this, &PlayWindow::OpenLog);
  connect(view_, &PlayView::escaped, this, &QWidget::close);
  connect(view_, &PlayView::stepped, this, &PlayWindow::ShowState);
  ShowState();
  view_->setFocus();
}

void PlayWindow::ShowState() {
  const PlayState& state = view_->session().state();
  QString text = QString("%1 フレーム").arg(state.frame);
  if (state.outcome != Outcome::Playing)
    text += "  " + QString::fromUtf8(kOutcomeTexts[static_cast<int>(state.outcome)]);
  else if (view_->paused()) text += "  一時停止中";
  state_->setText(text);
}

void PlayWindow::Watch(const std::vector<Keys>& frames) {
  view_->Restart(view_->page());
  view_->Replay(frames);
}

void PlayWindow::SaveLog() {
  // A missing callback or an empty path means nothing is saved.
  const std::string path = files_.pickSave ? files_.pickSave() : "";
  if (path.empty()) return;
  try {
    std::vector<std::string> lines;
    std::istringstream text(view_->session().InputLogText());
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    WriteTextLines(path, lines);
  } catch (const std::exception& e) {
    if (files_.tell) files_.tell(e.what());
  }
}

void PlayWindow::OpenLog() {
  const std::string path = files_.pickLog ? files_.pickLog() : "";
  if (path.empty()) return;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const InputLogResult parsed = ParseInputLog(text.str());
  // A read failure or any bad line leaves the current play untouched.
  if (!in || parsed.badLine != 0) {
    if (files_.tell)
      files_.tell(!in ? "入力ログを読めません: " + path
                      : "入力ログの " + std::to_string(parsed.badLine) + " 行目が読めません: " + parsed.error);
    return;
  }
  // Expand gives one Keys value per frame, which is what Replay takes.
  Watch(parsed.log.Expand());
}

void PlayWindow::closeEvent(QCloseEvent* event) {
  // Pausing stops the timer, so no frame is played once the window is closing.
  view_->SetPaused(true);
  emit finished();
  QWidget::closeEvent(event);
}

} // namespace zt::play
