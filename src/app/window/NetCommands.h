#pragma once
// The web commands of the main window: "ネット上のHTMLの読み込み(&N)" with
// its URL window, and "最新バージョン(&N)" with the version window. The
// one HTTP client of the editor lives here; the page reader fetches missing
// pictures through it during an import.

#include "app/window/WindowCalls.h"
#include "net/HttpClient.h"

#include <QObject>

#include <functional>
#include <string>

class QWidget;

namespace zt {

class AppConfig;
class CommandTable;
class DesktopServices;
class Dialogs;
class FileCommands;
class StageDocument;
class UrlWindow;
class VersionWindow;

class NetCommands : public QObject {
  Q_OBJECT

 public:
  struct Services {
    AppConfig& config;
    Dialogs& dialogs;
    DesktopServices& desktop;
    StageDocument& document; // replaced by an import
    FileCommands& files;     // asks to save before an import
    WindowCalls calls;
    std::function<bool()> mapPageShown;
  };
  // Makes the URL window and the version window, owned by `window`.
  NetCommands(QWidget& window, Services services);

  void Bind(CommandTable& commands);

  void LoadFromNet();
  // The URL window's "&OK": the typed address is read as an untitled page.
  void ImportPageFromUrl(const std::string& url);
  // The version check; the version window opens only after a fetch that
  // worked.
  void CheckVersion();
  // False (the user has been told why) when the version file could not be
  // fetched; the version window then keeps what it showed.
  bool CheckLatestVersion();

  HttpClient& http() { return http_; }
  UrlWindow& urlWindow() { return *urlWindow_; }
  VersionWindow& versionWindow() { return *versionWindow_; }

 private:
  Services services_;
  HttpClient http_;
  UrlWindow* urlWindow_;
  VersionWindow* versionWindow_;
};

} // namespace zt
