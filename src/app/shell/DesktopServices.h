#pragma once
// Opening files, folders and addresses with the desktop's applications.
// Behind an interface so that tests can see what would have been opened.

#include <QString>
#include <QUrl>

namespace zt {

class DesktopServices {
 public:
  virtual ~DesktopServices() = default;

  // A file or folder opens in the application the desktop has for its type,
  // an address in the desktop's browser. A failure is not reported.
  virtual void Open(const QUrl& target) = 0;
};

// A target as "link.txt" or the configuration give it: an address with its
// scheme ("https://...", "file:///..."), or a file path, taken relative to
// `folder` unless it is absolute.
QUrl DesktopTarget(const QString& target, const QString& folder);

} // namespace zt
