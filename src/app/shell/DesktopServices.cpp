#include "app/shell/DesktopServices.h"

#include <QDir>
#include <QRegularExpression>

namespace zt {

QUrl DesktopTarget(const QString& target, const QString& folder) {
  // Two letters at least before the colon: a scheme, not a drive letter.
  static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]+:");
  if (scheme.match(target).hasMatch()) return QUrl(target);
  return QUrl::fromLocalFile(QDir::cleanPath(QDir(folder).absoluteFilePath(target)));
}

std::string TargetText(const QUrl& target) {
  return (target.isLocalFile() ? target.toLocalFile() : target.toString()).toStdString();
}

} // namespace zt
