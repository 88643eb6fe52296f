#pragma once
// The desktop services of the running program: each target is handed to the
// desktop's opener program, whose exit code tells whether an application
// took it.

#include "app/shell/DesktopServices.h"

#include <QObject>
#include <QString>

namespace zt {

class QtDesktopServices : public DesktopServices {
 public:
  explicit QtDesktopServices(QString opener = QStringLiteral("xdg-open")) : opener_(std::move(opener)) {}
  // An opener still running (it waits for the application it started) is
  // stopped without a word; the application goes on.
  ~QtDesktopServices() override;

  void Open(const QUrl& target, Failed failed) override;
  // Openers that have not ended yet.
  int running() const;

 private:
  QString opener_;
  QObject processes_; // the running openers
};

} // namespace zt
