#include "app/shell/QtDesktopServices.h"

#include "app/shell/core/OpenFailure.h"

#include <QProcess>

namespace zt {

QtDesktopServices::~QtDesktopServices() {
  for (QProcess* process : processes_.findChildren<QProcess*>()) process->disconnect();
}

void QtDesktopServices::Open(const QUrl& target, Failed failed) {
  auto* process = new QProcess(&processes_);
  process->setProgram(opener_);
  process->setArguments({target.isLocalFile() ? target.toLocalFile() : target.toString()});
  // The application it starts may run long after the opener and the editor:
  // its output goes nowhere rather than into a pipe that closes under it.
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    process->deleteLater();
    if (failed) failed(kOpenerNotStarted);
  });
  // A desktop without an application for the target, or one that cannot
  // start (a browser refusing to run as the administrator), ends the opener
  // with an exit code other than 0.
  QObject::connect(process, &QProcess::finished, process, [process, failed](int exitCode, QProcess::ExitStatus status) {
    process->deleteLater();
    if (status == QProcess::NormalExit && exitCode == 0) return;
    if (failed) failed(OpenerFailureReason(status == QProcess::NormalExit ? exitCode : -1));
  });
  process->start();
}

int QtDesktopServices::running() const {
  int count = 0;
  for (const QProcess* process : processes_.findChildren<QProcess*>())
    count += process->state() != QProcess::NotRunning;
  return count;
}

} // namespace zt
