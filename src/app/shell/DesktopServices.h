#pragma once
// Opening files, folders and addresses with the desktop's applications.
// Behind an interface so that tests can see what would have been opened.

#include <QString>
#include <QUrl>

#include <functional>
#include <string>

namespace zt {

class DesktopServices {
 public:
  // Told why an opening failed (UTF-8, for the user).
  using Failed = std::function<void(const std::string& reason)>;

  virtual ~DesktopServices() = default;

  // A file or folder opens in the application the desktop has for its type,
  // an address in the desktop's browser. When that fails, `failed` hears
  // why: at once, or once the desktop has given up trying.
  virtual void Open(const QUrl& target, Failed failed) = 0;
};

// A target as "link.txt" or the configuration give it: an address with its
// scheme ("https://...", "file:///..."), or a file path, taken relative to
// `folder` unless it is absolute.
QUrl DesktopTarget(const QString& target, const QString& folder);

// A target as the user knows it: a file's path, or the address.
std::string TargetText(const QUrl& target);

} // namespace zt
