/*
 * Draws and drives the built-in player as a widget. A QTimer calls StepFrame, which feeds the
 * session either the next frame of a replayed log or the bits of the game keys held now, then
 * repaints and emits stepped. paused() is simply the timer not running, so an ended stage also
 * reads as paused. paintEvent draws cells, actors and hero shifted by the view, then scores and
 * message fixed on screen, with colours, texts and sizes taken from page values with fallbacks.
 */
#include "play/view/PlayView.h"

#include "document/Cp932Codec.h"
#include "document/TileCatalogue.h"
#include "play/core/Frame.h"
#include "play/core/Pictures.h"
#include "play/core/Rules.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

namespace zt::play {
namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 320;

// Sub values are sub-pixel units; integer division by kPx gives whole pixels.
int Pixels(Sub value) { return value / kPx; }

// A text value of the page (Shift-JIS) for the screen.
QString TextOfPage(std::string_view text) { return QString::fromStdString(zt::Utf8FromShiftJis(text)); }

// Returns a copy in which every pixel whose RGB equals the transparent colour's RGB becomes 0,
// fully transparent; alpha is ignored in the comparison.
QImage SeeThrough(const QImage& pattern, QRgb transparent) {
  QImage image = pattern.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((line[x] & 0xffffffu) == (transparent & 0xffffffu)) line[x] = 0;
  }
  return image;
}

// The colours of the shots, as the page's player draws them.
QColor ShotColour(ActorKind kind) {
  switch (kind) {
    case ActorKind::Fireball: return {255, 136, 0};
    case ActorKind::Shock: return {255, 255, 0};
    case ActorKind::Leaf: return {0, 170, 0};
    case ActorKind::FireSpit: return {255, 102, 0};
    case ActorKind::WaterShot: return {0, 136, 255};
    case ActorKind::Bomb: return {34, 34, 34};
    case ActorKind::Bubble: return {153, 221, 255};
    case ActorKind::Lava: return {255, 34, 0};
    default: return {255, 255, 255};
  }
}

} // namespace

Keys GameKeyOf(int key) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_4: return kLeft;
    case Qt::Key_Right:
    case Qt::Key_6: return kRight;
    case Qt::Key_Up:
    case Qt::Key_8: return kUp;
    case Qt::Key_Down:
    case Qt::Key_2: return kDown;
    case Qt::Key_Space:
    case Qt::Key_Z: return kJump;
    case Qt::Key_X: return kAction;
    default: return 0;
  }
}

// session_ is built from page_ after page has been moved into it, which relies on page_ being
// declared before session_.
PlayView::PlayView(PageValues page, int stage, std::optional<Cell> from, const QImage& pattern, QRgb transparent,
                   QWidget* parent)
    : QWidget(parent), page_(std::move(page)), session_(page_, stage, from),
      pattern_(SeeThrough(pattern, transparent)) {
  setFixedSize(kWidth, kHeight);
  setFocusPolicy(Qt::StrongFocus);
  const int speed = page_.Int("game_speed", 70);
  // game_speed is the tick in milliseconds, clamped to 10..1000: 5 gives 10, 70 stays 70, 2000
  // gives 1000.
  timer_.setInterval(speed < 10 ? 10 : speed > 1000 ? 1000 : speed);
  connect(&timer_, &QTimer::timeout, this, &PlayView::StepFrame);
  timer_.start();
}

void PlayView::SetPaused(bool paused) {
  // An ended stage is never resumed, so no tick follows its outcome.
  if (paused) timer_.stop();
  else if (!session_.ended()) timer_.start();
  update();
  emit stepped();
}

void PlayView::StepFrame() {
  if (session_.ended()) return;
  // Frames of a replay come first; once they run out, the keys held on the keyboard take over.
  session_.Step(replayed_ < replay_.size() ? replay_[replayed_++] : keys_);
  update();
  emit stepped();
  // Stopping the timer makes paused() true, and ended carries the outcome as its integer value.
  if (session_.ended()) {
    timer_.stop();
    emit ended(static_cast<int>(session_.state().outcome));
  }
}

void PlayView::Restart(PageValues page) {
  page_ = std::move(page);
  session_.Restart(page_);
  // Held keys and any replay are dropped, so the new play starts with nothing held.
  keys_ = 0;
  replay_.clear();
  replayed_ = 0;
  update();
  emit stepped();
}

void PlayView::Replay(std::vector<Keys> frames) {
  replay_ = std::move(frames);
  replayed_ = 0;
  SetPaused(false);
}

void PlayView::keyPressEvent(QKeyEvent* event) {
  // The view's own keys, never with Ctrl or Alt (Ctrl+P that opened play
  // must not pause it) nor repeated, except "." that steps on while held.
  const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  const bool once = plain && !event->isAutoRepeat();
  switch (event->key()) {
    case Qt::Key_Escape:
      if (once) emit escaped();
      return;
    case Qt::Key_P:
      if (once) SetPaused(!paused());
      return;
    case Qt::Key_Period:
      if (plain && paused()) StepFrame();
      return;
    case Qt::Key_R:
      // A copy is passed because Restart moves its argument into page_.
      if (once) Restart(PageValues(page_));
      return;
    default: break;
  }
  if (const Keys key = GameKeyOf(event->key())) {
    // Bits are ORed so several keys can be held at once; repeats change nothing.
    if (!event->isAutoRepeat()) keys_ |= key;
    return;
  }
  QWidget::keyPressEvent(event);
}

void PlayView::keyReleaseEvent(QKeyEvent* event) {
  if (const Keys key = GameKeyOf(event->key())) {
    if (!event->isAutoRepeat()) keys_ &= static_cast<Keys>(~key);
    return;
  }
  QWidget::keyReleaseEvent(event);
}

// Keys held when the view loses the keyboard are let go.
void PlayView::focusOutEvent(QFocusEvent* event) {
  keys_ = 0;
  QWidget::focusOutEvent(event);
}

QColor PlayView::PageColour(const std::string& prefix, const std::string& suffix, QColor fallback) const {
  // Reads prefix, colour name and suffix as one integer value and clamps it to 0..255, e.g.
  // "firebar_red1" at 300 gives 255; a missing value takes the fallback's component.
  const auto part = [&](const char* name, int value) {
    const int read = page_.Int(prefix + name + suffix, value);
    return read < 0 ? 0 : read > 255 ? 255 : read;
  };
  return QColor(part("red", fallback.red()), part("green", fallback.green()), part("blue", fallback.blue()));
}

void PlayView::DrawPicture(QPainter& painter, char tile, int x, int y, bool mirrored) const {
  zt::PlatformLook look;
  // The stage's three platform types go into the look used to choose the tile's pattern cell.
  for (int i = 0; i < 3; ++i) look.types[i] = session_.stage().rules.platformType[i];
  const zt::TileCode code = zt::TileCodeFromChar(tile);
  const zt::PatternCell cell = zt::TilePatternCell(code, look);
  const zt::CellOffset offset = zt::TileDrawOffset(code);
  // The draw offset is in cells, so it is scaled by kCellPx; the target keeps the source size.
  const QRect target(x + offset.dx * kCellPx, y + offset.dy * kCellPx, cell.width, cell.height);
  const QRect source(cell.x, cell.y, cell.width, cell.height);
  if (!mirrored) {
    painter.drawImage(target, pattern_, source);
    return;
  }
  painter.save();
  // For a mirrored picture the origin moves to the target's right edge and x is negated, so the
  // picture flips within the same box.
  painter.translate(target.x() + target.width(), target.y());
  painter.scale(-1, 1);
  painter.drawImage(QRect(0, 0, cell.width, cell.height), pattern_, source);
  painter.restore();
}

void PlayView::DrawCells(QPainter& painter) const {
  const PlayState& state = session_.state();
  // Drawn cells start two cells left of and above the view's top-left cell and span 20 columns by
  // 14 rows, so partial cells at the edges are covered.
  const int left = Pixels(state.viewX) / kCellPx - 2;
  const int top = Pixels(state.viewY) / kCellPx - 2;
  for (int x = left; x < left + 20; ++x) {
    for (int y = top; y < top + 14; ++y) {
      const char tile = TileAsPlayed(session_.stage(), state, x, y);
      // Empty cells, the hero's start and tiles drawn as actors are skipped; hero and actors are
      // drawn from the state instead.
      if (tile == '.' || tile == 'A' || DrawnAsActor(tile)) continue;
      DrawPicture(painter, tile == kUsedBlock ? 'a' : tile, x * kCellPx, y * kCellPx);
    }
  }
}

void PlayView::DrawActors(QPainter& painter) const {
  const QColor fire[2] = {PageColour("firebar_", "1", {255, 0, 0}), PageColour("firebar_", "2", {255, 192, 0})};
  const QColor grenade[2] = {PageColour("grenade_", "1", {255, 255, 255}), PageColour("grenade_", "2", {255, 255, 0})};
  painter.setPen(Qt::NoPen);
  for (const Actor& actor : session_.state().actors) {
    const Box box = ActorBox(actor);
    const int x = Pixels(box.x);
    const int y = Pixels(box.y);
    const QRect area(x, y, Pixels(box.w), Pixels(box.h));
    // An actor with a picture tile is drawn from the pattern; only actors without one fall through
    // to shapes and colours.
    if (const ActorPicture picture = PictureOf(actor); picture.tile != 0) {
      DrawPicture(painter, picture.tile, picture.x, picture.y);
    } else if (actor.kind == ActorKind::FireBar) {
      Box balls[4];
      FireBarBalls(actor, balls);
      for (int i = 0; i < 4; ++i) {
        painter.setBrush(fire[i % 2]);
        painter.drawEllipse(QRect(Pixels(balls[i].x), Pixels(balls[i].y), Pixels(balls[i].w), Pixels(balls[i].h)));
      }
    } else if (actor.kind == ActorKind::Beam) {
      painter.fillRect(area, grenade[0]);
    } else if (actor.kind == ActorKind::WaterWave) {
      painter.fillRect(area, PageColour("mizunohadou_", "", {0, 32, 255}));
    } else {
      const bool blast = actor.kind == ActorKind::Blast || actor.kind == ActorKind::Plasma;
      // Blast and Plasma take the second grenade colour, Grenade the first, and every other kind
      // its shot colour.
      painter.setBrush(blast ? grenade[1] : actor.kind == ActorKind::Grenade ? grenade[0] : ShotColour(actor.kind));
      painter.drawEllipse(area);
    }
  }
}

void PlayView::DrawHero(QPainter& painter) const {
  const PlayState& state = session_.state();
  if (state.unhurt % 4 >= 2) return; // blinks while it cannot be hurt
  // The picture is a cell wide: x centres the hero's box in it and y lines up their bottom edges.
  const int x = Pixels(state.hero.x) - (kCellPx - Pixels(kHeroWidth)) / 2;
  const int y = Pixels(state.hero.y) - (kCellPx - Pixels(kHeroHeight));
  DrawPicture(painter, 'A', x, y, state.hero.facing < 0);
  if (state.barrier > 0) {
    painter.setPen(QPen(QColor(255, 255, 0), 2));
    painter.setBrush(Qt::NoBrush);
    // The barrier is a ring of radius 20 pixels around the picture's centre.
    painter.drawEllipse(QPoint(x + kCellPx / 2, y + kCellPx / 2), 20, 20);
  }
}

void PlayView::DrawScores(QPainter& painter) const {
  const PlayState& state = session_.state();
  // A moji_size of zero or less falls back to 14.
  const int size = page_.Int("moji_size", 14) > 0 ? page_.Int("moji_size", 14) : 14;
  QFont font = painter.font();
  font.setPixelSize(size);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(PageColour("scorecolor_", "", {0, 0, 255}));
  const auto word = [&](const char* name, const char* fallback) {
    const std::string_view text = page_.Text(name);
    return QString::fromStdString(text.empty() ? fallback : std::string(text));
  };
  QStringList parts;
  // A score_v of 2 hides the score; time shows only with a time limit, and jet fuel and grenades
  // only when above zero.
  if (page_.Int("score_v", 1) != 2) parts << word("moji_score", "SCORE") + " " + QString::number(state.score);
  if (session_.stage().rules.timeMax > 0) parts << word("moji_time", "TIME") + " " + QString::number(state.time);
  parts << word("moji_left", "LEFT") + " " + QString::number(state.lives);
  if (state.jetFuel > 0) parts << word("moji_jet", "JET") + " " + QString::number(state.jetFuel);
  if (state.grenades > 0) parts << word("moji_grenade", "GRENADE") + " " + QString::number(state.grenades);
  painter.drawText(8, size + 6, parts.join("   "));
}

void PlayView::DrawMessage(QPainter& painter) const {
  const int number = session_.state().message;
  // Only messages 1 to 4 are drawn; 0 or any other value draws nothing.
  if (number < 1 || number > 4) return;
  const std::string prefix = "hitokoto" + std::to_string(number);
  const QRect box(16, 214, 480, 96);
  painter.fillRect(box, QColor(0, 0, 0, 190));
  painter.setPen(Qt::white);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(box);
  QFont font = painter.font();
  font.setPixelSize(15);
  painter.setFont(font);
  painter.drawText(28, 236, TextOfPage(page_.Text(prefix + "_name")));
  int line = 0;
  for (int i = 1; i <= 3; ++i) {
    const std::string_view text = page_.Text(prefix + "-" + std::to_string(i));
    // Empty or "0" lines are skipped and line counts only drawn lines, so the kept text leaves no
    // gaps.
    if (text.empty() || text == "0") continue;
    painter.drawText(28, 258 + 20 * line++, TextOfPage(text));
  }
}

void PlayView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const PlayState& state = session_.state();
  // The background key is backcolor_ followed by the stage's value suffix, with cyan as fallback.
  painter.fillRect(rect(), PageColour("backcolor_", ValueSuffix(session_.stage().rules.stage), {0, 255, 255}));
  painter.save();
  // Map, actors and hero are placed in world pixels, so the painter is shifted by the view;
  // restore() puts scores and message back in screen coordinates.
  painter.translate(-Pixels(state.viewX), -Pixels(state.viewY));
  DrawCells(painter);
  DrawActors(painter);
  DrawHero(painter);
  painter.restore();
  DrawScores(painter);
  DrawMessage(painter);
  if (paused()) {
    painter.setPen(Qt::white);
    // An ended stage also stops the timer, so the II mark shows only for a real pause.
    painter.drawText(rect().adjusted(0, 0, -8, -8), Qt::AlignRight | Qt::AlignBottom, session_.ended() ? "" : "II");
  }
}

} // namespace zt::play
