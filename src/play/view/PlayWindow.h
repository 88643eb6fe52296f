#pragma once
// The window "プレイ": the play view with its keys spelled out, and the
// input log of the last attempt to save, or a log to open and watch.
// Esc or closing ends play; the owner then takes the hero's path.

#include "play/view/PlayView.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace zt::play {

class PlayWindow : public QWidget {
  Q_OBJECT

 public:
  // `pickLog` asks for a log file to open (empty: none), `pickSave` for a
  // name to save one under; both return UTF-8 paths.
  struct Files {
    std::function<std::string()> pickLog;
    std::function<std::string()> pickSave;
    std::function<void(const std::string& message)> tell;
  };

  PlayWindow(PageValues page, int stage, std::optional<Cell> from, const QImage& pattern, QRgb transparent, Files files,
             QWidget* parent = nullptr);

  PlayView& view() { return *view_; }
  // Plays the log's keys from the start of the stage, a frame at game speed.
  void Watch(const std::vector<Keys>& frames);
  void SaveLog();
  void OpenLog();

 signals:
  // Play ended (Esc or the window closed): its path belongs to `stage`.
  void finished();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowState();

  PlayView* view_ = nullptr;
  QLabel* state_ = nullptr;
  Files files_;
};

} // namespace zt::play
