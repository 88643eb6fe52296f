#pragma once
// Autosave of unsaved work and its recovery: while the document is modified,
// a recovery project is written every few minutes ("自動保存"), without
// touching the document's name, its modified mark, the title or the recent
// files. A normal close and a saved document remove it. At start-up, work
// left behind by a run that did not close normally is offered back.

#include "formats/RecoveryStore.h"

#include <QObject>
#include <QTimer>

namespace zt {

class MainWindow;

class Autosave : public QObject {
  Q_OBJECT

 public:
  explicit Autosave(MainWindow& window);

  // Follows the option (again after the options dialog).
  void Start();
  // Writes the recovery project of a modified document; removes it once
  // the document is saved or unchanged.
  void Tick();
  // Asks about work left behind by ended runs.
  void OfferRecovery();
  // The window closes normally.
  void Closed() { store_.Remove(); }

 private:
  void Restore(const RecoveryEntry& entry);

  MainWindow& window_;
  RecoveryStore store_;
  QTimer timer_;
};

} // namespace zt
