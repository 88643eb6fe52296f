#pragma once
// The FTP window: the remote folder of the user's web space with its
// listing, the page name and the checklist of companion files to upload,
// and the upload run with its progress in the status bar.

#include "net/FtpClient.h"
#include "net/FtpUploadRun.h"
#include "net/core/FtpListingRows.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QStatusBar;
class QTreeWidget;

namespace zt {

struct FtpConnectionSettings {
  std::string userName, password, server, current;
  int port = 21;
  bool passive = true;
  bool tls = false;
};

struct FtpWindowServices {
  std::function<void(const std::string&)> notify;        // a message box
  std::function<bool(const std::string&)> confirmRemove; // Yes/No, caption "Remove"
  std::function<std::optional<QString>(const QString&)> askText;
  std::function<void(const std::string&)> openLocal; // with the desktop's application
  std::function<const StageDocument&()> document;
  // Page options, page folder and working folder of an upload run now.
  std::function<FtpUploadRequest()> uploadRequest;
  std::string programFolder; // ends in "/"
};

class FtpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit FtpWindow(FtpWindowServices services, QWidget* parent = nullptr);

  // Connects (unless still connected), fills the checklist, changes to the
  // stored folder and lists it. Throws FtpError; the window is not shown.
  // A companion file missing from `pageFolder` (ending in "/") is listed
  // greyed, with the reason, and cannot be chosen. With `player` the
  // built-in player's files are offered too, checked.
  void PrepareFtpWindow(const StageDocument& doc, const FtpConnectionSettings& settings, const std::string& pageFolder,
                        bool player = false);

  void UploadPage();
  void OpenChosenRow();
  void GoToParentFolder();
  void CreateFolder();
  void DeleteChosenRow();
  void ListAgain();

  FtpClient& client() { return client_; }
  const FtpListingRows& rows() const { return rows_; }
  QLineEdit& pageName() { return *pageName_; }
  QListWidget& checklist() { return *upfile_; }
  // What the checklist offers: the files' names, and whether each is chosen.
  std::vector<UploadChoice> Choices() const;
  QString statusText() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void FillChecklist(const StageDocument& doc, const std::string& pageFolder, bool player);
  void BindClientEvents();
  void ShowRows();
  void SetStatus(const std::string& text);
  // Runs a handler; a failure is shown, with what the server said.
  void Guard(const std::function<void()>& handler);
  std::optional<FtpListingRow> SelectedRow() const;

  FtpWindowServices services_;
  FtpClient client_;
  FtpListingRows rows_;
  QLabel* serverLabel_ = nullptr;
  QLabel* current_ = nullptr;
  QLineEdit* pageName_ = nullptr;
  QListWidget* upfile_ = nullptr;
  QTreeWidget* listing_ = nullptr;
  QStatusBar* stat_ = nullptr;
  QMenu* rowMenu_ = nullptr;
};

} // namespace zt
