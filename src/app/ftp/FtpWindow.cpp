/*
 * Builds the FTP window's widgets and wires them to an FtpClient it owns, whose callbacks write
 * the current folder, progress text and listing rows back into the window. Every toolbar, button,
 * menu and listing double-click handler runs inside Guard, so a thrown error becomes a message
 * through services_.notify and does not leave the slot. PrepareFtpWindow copies the connection
 * settings into the client, fills the checklist and lists the stored folder. Each later operation
 * that changes the remote side ends with ListAgain, which refills rows_ through the onFind
 * callback and then redraws the tree from rows_.
 */
#include "app/ftp/FtpWindow.h"

#include "app/ftp/FtpIcons.h"
#include "formats/PathText.h"
#include "net/core/FtpError.h"
#include "net/core/FtpProgressText.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zt {
namespace {

// A missing file's display text gains the kNotInPageFolder suffix, so the bare file name is kept
// under this role; Choices and the checklist double-click handler both read it from here.
constexpr int kNameRole = Qt::UserRole; // a checklist entry's file name
constexpr const char* kNotInPageFolder = "（HTMLフォルダにありません）";

} // namespace

// A window of its parent, which it stays above.
FtpWindow::FtpWindow(FtpWindowServices services, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowMinMaxButtonsHint), services_(std::move(services)) {
  setObjectName("FtpWindow");
  setWindowTitle(QString::fromUtf8("FTP"));
  BuildControls();
  BindClientEvents();
  // The client opens with the window, with its two time-outs.
  client_.Open();
  client_.SetTimeout(FtpTimeout::Connect, 5000);
  client_.SetTimeout(FtpTimeout::Receive, 10000);
  resize(760, 480);
}

void FtpWindow::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  serverLabel_ = new QLabel(this);
  serverLabel_->setObjectName("Label1");
  layout->addWidget(serverLabel_);

  auto* bar = new QToolBar(this);
  QAction* up = bar->addAction(FtpIconPicture(FtpIcon::Folder), QString::fromUtf8("上へ"));
  up->setObjectName("ToolButton1");
  QAction* make = bar->addAction(style()->standardIcon(QStyle::SP_FileDialogNewFolder), QString());
  make->setObjectName("ToolButton2");
  make->setToolTip(QString::fromUtf8("フォルダの作成"));
  current_ = new QLabel(bar);
  current_->setObjectName("current");
  bar->addWidget(current_);
  layout->addWidget(bar);
  // These actions go through Guard, so a failed folder change or folder creation is shown as a
  // message.
  connect(up, &QAction::triggered, this, [this] { Guard([this] { GoToParentFolder(); }); });
  connect(make, &QAction::triggered, this, [this] { Guard([this] { CreateFolder(); }); });

  auto* splitter = new QSplitter(this);
  auto* left = new QWidget(splitter);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  leftLayout->addWidget(new QLabel(QString::fromUtf8("HTMLのファイル名"), left));
  pageName_ = new QLineEdit(QStringLiteral("*.html"), left);
  leftLayout->addWidget(pageName_);
  leftLayout->addWidget(new QLabel(QString::fromUtf8("他にアップロードされるファイル"), left));
  upfile_ = new QListWidget(left);
  leftLayout->addWidget(upfile_);
  auto* send = new QPushButton(QString::fromUtf8("アップロード→"), left);
  send->setObjectName("Button1");
  send->setAutoDefault(true); // Enter on the focused button uploads
  leftLayout->addWidget(send);
  connect(send, &QPushButton::clicked, this, [this] { Guard([this] { UploadPage(); }); });
  // Double-clicking a checklist entry opens the local copy. The path joins the htmlDir of a fresh
  // upload request with the stored bare name, not the displayed text.
  connect(upfile_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    services_.openLocal(services_.uploadRequest().htmlDir + item->data(kNameRole).toString().toStdString());
  });

  listing_ = new QTreeWidget(splitter);
  listing_->setObjectName("ListView1");
  listing_->setRootIsDecorated(false);
  listing_->setHeaderLabels({QString::fromUtf8("ファイル名"), QString::fromUtf8("サイズ"), QString::fromUtf8("種類")});
  listing_->header()->resizeSection(0, 200);
  listing_->header()->resizeSection(1, 80);
  listing_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(listing_, &QTreeWidget::itemDoubleClicked, this, [this] { Guard([this] { OpenChosenRow(); }); });
  splitter->setStretchFactor(1, 2);
  layout->addWidget(splitter, 1);

  rowMenu_ = new QMenu(this);
  rowMenu_->setObjectName("PopupMenu1");
  QAction* remove = rowMenu_->addAction(QString::fromUtf8("削除(&D)"));
  QAction* refresh = rowMenu_->addAction(QString::fromUtf8("最新の情報に更新(&R)"));
  remove->setObjectName("Delete1");
  refresh->setObjectName("Refresh1");
  connect(remove, &QAction::triggered, this, [this] { Guard([this] { DeleteChosenRow(); }); });
  connect(refresh, &QAction::triggered, this, [this] { Guard([this] { ListAgain(); }); });
  // Delete is enabled only when a row is both current and selected, which is the same first test
  // SelectedRow makes.
  connect(listing_, &QWidget::customContextMenuRequested, this, [this, remove](const QPoint& at) {
    remove->setEnabled(listing_->currentItem() && listing_->currentItem()->isSelected());
    rowMenu_->popup(listing_->viewport()->mapToGlobal(at));
  });

  stat_ = new QStatusBar(this);
  stat_->setObjectName("stat");
  layout->addWidget(stat_);
}

void FtpWindow::BindClientEvents() {
  // Each time the client reports a directory change, the toolbar label is reset from
  // GetCurrentDirectory.
  client_.onChangeDirectory = [this] { current_->setText(QString::fromStdString(client_.GetCurrentDirectory())); };
  client_.onUpload = [this](FtpProgress&) { SetStatus(kFtpUploadStarts); };
  client_.onUploading = [this](FtpProgress& p) { SetStatus(UploadingText(p.finished, p.fileSize)); };
  client_.onUploaded = [this](FtpProgress&) { SetStatus(kFtpUploaded); };
  client_.onDownloading = [this](FtpProgress& p) { SetStatus(DownloadingText(p.finished, p.fileSize)); };
  // Each listed entry is appended to rows_ in the order the client reports it, and the bool
  // argument is left as received.
  client_.onFind = [this](const FtpEntry& entry, bool&) { rows_.Add(entry); };
}

void FtpWindow::SetStatus(const std::string& text) {
  stat_->showMessage(QString::fromStdString(text));
  // repaint draws the message at once, so progress text sent during a long synchronous upload or
  // download shows before control returns to the event loop.
  stat_->repaint();
}

QString FtpWindow::statusText() const { return stat_->currentMessage(); }

// An FtpError is reported with its FullText and any other std::exception with what(). Thrown types
// outside these two are not caught here.
void FtpWindow::Guard(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const FtpError& e) {
    services_.notify(e.FullText());
  } catch (const std::exception& e) {
    services_.notify(e.what());
  }
}

// Rebuilds the list from CompanionFiles. For a page folder "site/" and a name "a.mid", the file
// "site/a.mid" is tested. If it exists, the entry gets a check box preset from choice.checked. If
// it does not, the entry is greyed and unchecked.
void FtpWindow::FillChecklist(const StageDocument& doc, const std::string& pageFolder, bool player) {
  upfile_->clear();
  for (const UploadChoice& choice : CompanionFiles(doc, player)) {
    const QString name = QString::fromStdString(choice.name);
    const QString path = QString::fromStdString(pageFolder + choice.name);
    auto* item = new QListWidgetItem(name, upfile_);
    item->setData(kNameRole, name);
    item->setToolTip(path);
    if (QFileInfo(path).isFile()) {
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(choice.checked ? Qt::Checked : Qt::Unchecked);
      continue;
    }
    // Offered only when it is there to be sent.
    item->setText(name + QString::fromUtf8(kNotInPageFolder));
    // Choices tests ItemIsEnabled, so a greyed entry is never reported as chosen.
    item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable));
    item->setCheckState(Qt::Unchecked);
  }
}

std::vector<UploadChoice> FtpWindow::Choices() const {
  std::vector<UploadChoice> choices;
  for (int i = 0; i < upfile_->count(); ++i) {
    const QListWidgetItem* item = upfile_->item(i);
    // Every entry is returned, greyed ones included. An entry counts as chosen only if it is both
    // enabled and checked.
    const bool chosen = (item->flags() & Qt::ItemIsEnabled) && item->checkState() == Qt::Checked;
    choices.push_back({item->data(kNameRole).toString().toStdString(), chosen});
  }
  return choices;
}

void FtpWindow::PrepareFtpWindow(const StageDocument& doc, const FtpConnectionSettings& settings,
                                 const std::string& pageFolder, bool player) {
  if (client_.busy()) throw FtpError(kFtpBusy); // the window stays as the running operation needs it
  listing_->clear();
  client_.userName = settings.userName;
  client_.password = settings.password;
  client_.address = settings.server;
  client_.port = settings.port;
  client_.passive = settings.passive;
  client_.tls = settings.tls;
  // All connection fields are copied before SetConnected(true), and the folder change and listing
  // below run after it.
  client_.SetConnected(true);
  FillChecklist(doc, pageFolder, player);
  // The folder is changed before listing, so the listing shows the stored folder. The server label
  // is set last, so it keeps its old text if either step throws.
  client_.SetCurrentDirectory(settings.current);
  ListAgain();
  serverLabel_->setText(QString::fromStdString(settings.server + " " + settings.userName));
}

// Empties both the tree and rows_ before FindFiles, so onFind appends to a fresh list. If
// FindFiles throws, the rows found so far are still drawn before the exception is rethrown.
void FtpWindow::ListAgain() {
  listing_->clear();
  rows_.Clear();
  try {
    client_.FindFiles();
  } catch (...) {
    ShowRows();
    throw;
  }
  ShowRows();
}

// Tree items are created in rows_ order, so a top-level item's index equals its index in rows_,
// which SelectedRow relies on.
void FtpWindow::ShowRows() {
  listing_->clear();
  for (const FtpListingRow& row : rows_.rows()) {
    auto* item = new QTreeWidgetItem(listing_, {QString::fromStdString(row.name), QString::fromStdString(row.size),
                                                QString::fromStdString(row.kind)});
    item->setIcon(0, FtpIconPicture(row.icon));
  }
}

// Starts from a fresh uploadRequest and overrides its page name (initially "*.html") and its
// choices with the window's fields. The relisting and the done message come only after
// RunFtpUpload returns without throwing.
void FtpWindow::UploadPage() {
  FtpUploadRequest request = services_.uploadRequest();
  request.pageName = pageName_->text().toStdString();
  request.choices = Choices();
  RunFtpUpload(client_, services_.document(), request);
  ListAgain();
  SetStatus(kFtpUploadRunDone);
}

// Maps the current tree item back to rows_ by its top-level index. Returns nothing when no item is
// current, when it is not selected, or when the index is outside rows_, for example index 3 while
// rows_ holds 3 rows.
std::optional<FtpListingRow> FtpWindow::SelectedRow() const {
  QTreeWidgetItem* item = listing_->currentItem();
  if (!item || !item->isSelected()) return std::nullopt;
  const int index = listing_->indexOfTopLevelItem(item);
  if (index < 0 || index >= static_cast<int>(rows_.rows().size())) return std::nullopt;
  return rows_.rows()[static_cast<std::size_t>(index)];
}

void FtpWindow::OpenChosenRow() {
  const auto row = SelectedRow();
  if (!row) return;
  if (row->IsDirectory()) {
    client_.SetCurrentDirectory(row->name);
    ListAgain();
    return;
  }
  // The "tmp" folder is made when missing, so the first download works.
  QDir().mkpath(QString::fromStdString(services_.programFolder + "tmp"));
  // Every download with the same extension, as ExtractFileExt gives it, uses this one local path
  // under programFolder.
  const std::string local = services_.programFolder + "tmp/tmp" + ExtractFileExt(row->name);
  client_.Download(local, row->name);
  SetStatus(DownloadedText(local));
  services_.openLocal(local);
}

void FtpWindow::GoToParentFolder() {
  client_.SetCurrentDirectory("..");
  ListAgain();
}

void FtpWindow::CreateFolder() {
  // A cancelled prompt ends the action with nothing sent. Otherwise the name goes to the client
  // exactly as typed.
  const auto name = services_.askText(QString::fromUtf8("フォルダ名を入力してください"));
  if (!name) return;
  client_.CreateDirectory(name->toStdString());
  services_.notify("作成しました-" + name->toStdString());
  ListAgain();
}

void FtpWindow::DeleteChosenRow() {
  const auto row = SelectedRow();
  if (!row) return;
  // Answering No leaves the server and the listing untouched.
  if (!services_.confirmRemove(row->name + "を削除します。よろしいですか？")) return;
  client_.DeleteFile(row->name);
  ListAgain();
}

void FtpWindow::closeEvent(QCloseEvent* event) {
  // The window stays while an operation runs, so that it can finish.
  if (client_.busy()) {
    event->ignore();
    services_.notify(kFtpBusy);
    return;
  }
  // Closing only marks the client disconnected. The client opened in the constructor stays open,
  // and a later PrepareFtpWindow sets it connected again.
  client_.SetConnected(false);
  QWidget::closeEvent(event);
}

} // namespace zt
