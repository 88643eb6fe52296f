#include "app/window/HelpCommands.h"

#include "app/config/AppConfig.h"
#include "app/shell/DesktopServices.h"
#include "app/shell/core/OpenFailure.h"
#include "app/window/CommandTable.h"
#include "app/window/MainWindow.h"
#include "formats/PathText.h"

#include <QAction>
#include <QMenu>

namespace zt {

HelpCommands::HelpCommands(MainWindow& window)
    : window_(window), manual_([&window](const std::string& text) { window.dialogs().Notify(text); }) {}

void HelpCommands::Bind(CommandTable& commands) {
  commands.Bind(Command::OpenSupportPage, [this] { OpenSupportPage(); });
  commands.Bind(Command::OpenReadme, [this] { OpenReadme(); });
  commands.Bind(Command::Help, [this] { ShowHelp(); });
  commands.Bind(Command::SearchHelp, [this] { SearchHelp(); });
}

void HelpCommands::BuildLinksMenu(QMenu& menu) {
  links_ = ReadLinkFile(window_.config().programFolder() + kLinkFile);
  menu.clear();
  for (std::size_t k = 0; k < links_.size(); ++k) {
    QAction* item = menu.addAction(QString::fromStdString(links_[k].caption));
    QObject::connect(item, &QAction::triggered, &menu, [this, k] { GotoLink(k); });
  }
}

void HelpCommands::Open(const std::string& target) {
  const QString folder = QString::fromStdString(window_.config().programFolder());
  window_.OpenWithDesktop(DesktopTarget(QString::fromStdString(target), folder));
}

void HelpCommands::OpenManual(const char* page) {
  const std::string path = window_.config().programFolder() + page;
  if (!FileExists(path)) {
    window_.dialogs().Notify("ヘルプファイルが見つかりません: " + path);
    return;
  }
  window_.desktop().Open(QUrl::fromLocalFile(QString::fromStdString(path)),
                         [this, path](const std::string& reason) { ShowManualInOwnWindow(path, reason); });
}

void HelpCommands::ShowManualInOwnWindow(const std::string& path, const std::string& desktopReason) {
  try {
    manual_.Show(path);
  } catch (const std::exception& e) {
    window_.dialogs().Notify(OpenFailureMessage(path, desktopReason + "\r\n" + e.what()));
  }
}

void HelpCommands::OpenSupportPage() { Open(window_.config().Read(keys::kSupportUrl)); }

void HelpCommands::OpenReadme() { Open(kReadmeFile); }

void HelpCommands::ShowHelp() { OpenManual(kManualPage); }

void HelpCommands::SearchHelp() { OpenManual(kKeywordPage); }

void HelpCommands::GotoLink(std::size_t k) {
  if (k < links_.size()) Open(links_[k].target);
}

} // namespace zt
