#include "app/ftp/FtpIcons.h"

#include <QApplication>
#include <QStyle>

namespace zt {

QIcon FtpIconPicture(FtpIcon icon) {
  // The desktop theme's pictures where it has them, the style's otherwise.
  const auto themed = [](const char* name, QStyle::StandardPixmap fallback) {
    return QIcon::fromTheme(name, QApplication::style()->standardIcon(fallback));
  };
  switch (icon) {
    case FtpIcon::Folder: return themed("folder", QStyle::SP_DirIcon);
    case FtpIcon::Text: return themed("text-html", QStyle::SP_FileIcon);
    case FtpIcon::Php: return themed("application-x-php", QStyle::SP_FileIcon);
    case FtpIcon::Xml: return themed("text-xml", QStyle::SP_FileIcon);
    case FtpIcon::StyleSheet: return themed("text-css", QStyle::SP_FileIcon);
    case FtpIcon::Script: return themed("text-x-script", QStyle::SP_FileIcon);
    case FtpIcon::Asp: return themed("application-x-asp", QStyle::SP_FileIcon);
    case FtpIcon::Music: return themed("audio-x-generic", QStyle::SP_MediaVolume);
    case FtpIcon::Document: return themed("text-x-generic", QStyle::SP_FileIcon);
    case FtpIcon::Unknown: return themed("dialog-question", QStyle::SP_MessageBoxQuestion);
  }
  return {};
}

} // namespace zt
