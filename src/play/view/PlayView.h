#pragma once
// The editor's play view: the built-in player on a 512 x 320 canvas, drawn
// as the page's player draws it, stepped at the page's game speed. Keys as
// in the browser; Esc ends play, P pauses, "." plays one frame while paused,
// R starts the stage again.

#include "play/view/PlaySession.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace zt::play {

class PlayView : public QWidget {
  Q_OBJECT

 public:
  // `pattern` is the pattern picture as read; `transparent` its see-through colour.
  PlayView(PageValues page, int stage, std::optional<Cell> from, const QImage& pattern, QRgb transparent,
           QWidget* parent = nullptr);

  const PlaySession& session() const { return session_; }
  const PageValues& page() const { return page_; }
  bool paused() const { return !timer_.isActive(); }
  void SetPaused(bool paused);
  // One frame with the keys held now (the timer's tick, and "." while paused).
  void StepFrame();
  // The stage from its start again with `page` (edits made meanwhile count).
  void Restart(PageValues page);
  // The next frames take these keys instead of the keyboard's (a log watched).
  void Replay(std::vector<Keys> frames);

 signals:
  void escaped();
  void ended(int outcome);
  void stepped(); // a frame was played, or play paused or went on

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void DrawCells(QPainter& painter) const;
  void DrawActors(QPainter& painter) const;
  void DrawHero(QPainter& painter) const;
  void DrawScores(QPainter& painter) const;
  void DrawMessage(QPainter& painter) const;
  void DrawPicture(QPainter& painter, char tile, int x, int y, bool mirrored = false) const;
  QColor PageColour(const std::string& prefix, const std::string& suffix, QColor fallback) const;

  PageValues page_;
  PlaySession session_;
  QImage pattern_; // with its see-through colour made transparent
  QTimer timer_;
  Keys keys_ = 0;
  std::vector<Keys> replay_; // keys of a log being watched
  std::size_t replayed_ = 0;
};

// The key bit of a key of the keyboard, 0 for a key the game does not use.
Keys GameKeyOf(int key);

} // namespace zt::play
