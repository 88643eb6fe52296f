#include "app/window/MainWindow.h"

#include "app/config/AppConfig.h"
#include "app/config/RecentFiles.h"
#include "app/config/WindowTitle.h"
#include "app/dialogs/AboutBox.h"
#include "app/dialogs/OptionsDialog.h"
#include "app/dialogs/OwnedWindowPlacement.h"
#include "app/dialogs/PasswordDialog.h"
#include "app/dialogs/SplashWindow.h"
#include "app/dialogs/TextInputDialog.h"
#include "app/dialogs/Theme.h"
#include "app/dialogs/WindowPlacement.h"
#include "app/pages/HtmlSourcePage.h"
#include "app/pages/TextMapPage.h"
#include "app/settings/SettingsPage.h"
#include "app/shell/QtDesktopServices.h"
#include "app/shell/core/OpenFailure.h"
#include "app/window/AccessoryWindows.h"
#include "app/window/AutoRefresh.h"
#include "app/window/Autosave.h"
#include "app/window/CommandIcons.h"
#include "app/window/CommandTable.h"
#include "app/window/DocumentSetup.h"
#include "app/window/FileCommands.h"
#include "app/window/FtpCommands.h"
#include "app/window/HelpCommands.h"
#include "app/window/HistoryCommands.h"
#include "app/window/MessagePanel.h"
#include "app/window/NetCommands.h"
#include "app/window/PageControl.h"
#include "app/window/PageSwitching.h"
#include "app/window/PasswordWitness.h"
#include "app/window/PlayCommands.h"
#include "app/window/ProgramFolder.h"
#include "app/window/QtDialogs.h"
#include "app/window/QtFilePicker.h"
#include "app/window/QuickSaveCommands.h"
#include "app/window/RelatedFilesPanel.h"
#include "app/window/StageCommands.h"
#include "app/window/StatusLine.h"
#include "app/window/TestPlayCommands.h"
#include "app/window/TileToolBindings.h"
#include "app/window/WindowHooks.h"
#include "app/window/ZoomBindings.h"
#include "document/Cp932Codec.h"
#include "document/ProductInfo.h"
#include "editor/edit/ClipboardView.h"
#include "editor/edit/MapEditCommands.h"
#include "editor/edit/TileToolCommands.h"
#include "editor/map/MapPage.h"
#include "editor/map/MapView.h"
#include "editor/pattern/PictureBytes.h"
#include "formats/FreshDocumentRead.h"
#include "formats/HtmlReader.h"
#include "formats/HtmlWriter.h"
#include "formats/ProjectFile.h"
#include "formats/TextFile.h"
#include "formats/TextMap.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace zt {

MainWindow::MainWindow(AppConfig& config, WindowServices services, QWidget* parent)
    : QMainWindow(parent), config_(config), hooks_(std::make_unique<WindowHooks>(*this)),
      recentFiles_(std::make_unique<RecentFiles>()), fileCommands_(std::make_unique<FileCommands>(*this)),
      stageCommands_(std::make_unique<StageCommands>(*this)), documentSetup_(std::make_unique<DocumentSetup>(*this)) {
  setObjectName("Form1");
  setWindowIconText(QString::fromUtf8(kProductName));
  SplashWindow splash;
  splash.show();
  splash.SetGauge(0);
  try {
    status_ = new StatusLine(this);
    messages_ = new MessagePanel(this);
    if (services.dialogs) {
      dialogs_ = services.dialogs;
    } else {
      ownDialogs_ = std::make_unique<QtDialogs>(this, *messages_, *status_, [this] { return AskPassword(); });
      dialogs_ = ownDialogs_.get();
    }
    fileDialogs_ = std::make_unique<PasswordWitness>(*dialogs_);
    if (services.files) {
      files_ = services.files;
    } else {
      ownFiles_ = std::make_unique<QtFilePicker>(this, *dialogs_);
      files_ = ownFiles_.get();
    }
    if (services.desktop) desktop_ = services.desktop;
    else desktop_ = (ownDesktop_ = std::make_unique<QtDesktopServices>()).get();
    helpCommands_ = std::make_unique<HelpCommands>(*this);
    FormCreate(splash);
    splash.hide();
    CreateWindows();
  } catch (const std::exception& e) {
    // The rest of the construction is skipped; the splash goes with this scope.
    QMessageBox::critical(this, QString::fromUtf8(kProductName), QString::fromUtf8(e.what()));
  }
}

MainWindow::~MainWindow() {
  // The accessory windows watch the map page, so they go first.
  delete accessories_;
  accessories_ = nullptr;
}

void MainWindow::FormCreate(SplashWindow& splash) {
  const auto gauge = [&splash](int position) { splash.SetGauge(position); };
  EnterFolder(config_.programFolder());
  setWindowIcon(QIcon::fromTheme("applications-games"));
  gauge(5);
  ApplyTheme(QString::fromStdString(config_.Read(keys::kTheme)));
  gauge(7);
  doc_.currentStage = 0;
  doc_.onModifiedChanged = [this] { UpdateTitle(); };
  gauge(11);

  commands_ = new CommandTable(this);
  BuildPages();
  BuildDocks();
  BuildSelectorBar();
  autoRefresh_ = new AutoRefresh(
      *commands_, [this] { RedrawMap(); }, this);
  accessories_ = new AccessoryWindows(*this);
  BindCommands();
  commands_->BuildMenusAndToolbars();
  const bool draggable = config_.Read(keys::kAllowDrag);
  commands_->action(Command::FixToolbars)->setChecked(!draggable);
  SetToolbarsMovable(draggable);
  commands_->selectorBar()->addWidget(stageSelector_);
  commands_->selectorBar()->addWidget(tileSelector_);
  gauge(23);

  resize(767, 564);
  PlaceWindow();
  gauge(30);
  resize(config_.Read(keys::kWindowWidth), config_.Read(keys::kWindowHeight));
  if (config_.Read(keys::kWindowMax)) setWindowState(windowState() | Qt::WindowMaximized);
  gauge(45);
  ApplyStayOnTop();
  pages_->SetTabSide(config_.Read(keys::kTabPosition));
  ApplyViewOptions(true);
  gauge(47);
  // The document starts from the settings controls, map-type ones included.
  doc_.stageType = StageType::MapStage;
  settingsPage_->TakeAllSettings(doc_);
  doc_.stageType = StageType::OneStage;
  gauge(62);
  helpCommands_->BuildLinksMenu(*commands_->linksMenu());
  gauge(70);
  recentFiles_->Load(config_);
  BuildRecentFilesMenu();
  gauge(90);
  accessories_->RestoreVisibility();
  messages_->setVisible(config_.Read(keys::kMessagePanel));
  gauge(100);
  UpdateTitle();
}

void MainWindow::CreateWindows() {
  // Every other window is made once, now, in this order; the options dialog
  // therefore shows the settings as they were at start-up until its first OK.
  if (ownFiles_) static_cast<QtFilePicker&>(*ownFiles_).CreateChooser();
  accessories_->CreateToolWindow();
  accessories_->CreateCoordinateDialog();
  CreateOptionsDialog();
  about_ = new AboutBox(this);
  mapEdit_ = new MapEditCommands(doc_, *mapPage_, pattern_, *dialogs_, this); // with the clipboard view
  KeepOwnedWindowPlace(mapEdit_->clipboardView(), *this, config_, "ClipboardView", OwnedPlace::Corner);
  accessories_->CreateCpuWindow();
  accessories_->CreateConsole();
  password_ = new PasswordDialog(this);
  textInput_ = new TextInputDialog(this);
  quickSave_ = std::make_unique<QuickSaveCommands>(*this);
  quickSave_->Bind(*commands_);
  accessories_->CreateWorldMapEditor();
  accessories_->CreateOverview();
  BindEditCommands();
  accessories_->BindCommands();
  (new TestPlayCommands(*this))->Bind(); // a child of the window, which owns it
  (new PlayCommands(*this))->Bind();
  netCommands_ = new NetCommands(*this); // with the URL and version windows
  netCommands_->Bind();
  (new FtpCommands(*this))->Bind(*commands_); // with the FTP settings window and the FTP window
}

void MainWindow::BuildPages() {
  pages_ = new PageControl(this);
  mapPage_ = new MapPage(editor_, pattern_, pages_);
  pages_->addTab(mapPage_, QString::fromUtf8("マップ(&M)"));
  // The map page takes the keyboard focus, not the tab bar and not the bars,
  // which would turn the arrow keys that scroll the map into other moves.
  pages_->tabBar()->setFocusPolicy(Qt::NoFocus);
  mapPage_->setFocusPolicy(Qt::StrongFocus);
  mapPage_->view().setFocusPolicy(Qt::ClickFocus);
  mapPage_->horizontalBar().setFocusPolicy(Qt::NoFocus);
  mapPage_->verticalBar().setFocusPolicy(Qt::NoFocus);
  settingsPage_ = new SettingsPage(pages_);
  pages_->addTab(settingsPage_, QString::fromUtf8("設定(&S)"));
  sourcePage_ = new HtmlSourcePage(pages_);
  const std::pair<const char*, QIcon> sourceIcons[] = {{"ToolButton19", CommandIcon(Command::Cut)},
                                                       {"ToolButton20", CommandIcon(Command::Copy)},
                                                       {"ToolButton21", CommandIcon(Command::Paste)},
                                                       {"ToolButton23", CommandIcon(Command::Undo)},
                                                       {"ToolButton1", RedoIcon()}};
  for (const auto& [name, icon] : sourceIcons) sourcePage_->findChild<QAction*>(name)->setIcon(icon);
  pages_->addTab(sourcePage_, QString::fromUtf8("HTMLソース(&S)"));
  textMapPage_ = new TextMapPage(pages_);
  textMapPage_->SetColouring(config_.Read(keys::kTextMapColour));
  pages_->addTab(textMapPage_, QString::fromUtf8("マップ（テキスト）"));
  // The text map shows the stage: an edit made elsewhere while it shows (a
  // script, a step chosen in the history) appears in it, unless the user has
  // typed into it, whose text is taken when the page is left.
  editor_.AddListener([this](const DocumentEdit& edit) { ShowStageTypeChange(edit); });
  pageSwitching_ = std::make_unique<PageSwitching>(
      editor_, PageSwitching::Pages{*pages_, *mapPage_, *settingsPage_, *sourcePage_, *textMapPage_},
      PageSwitching::Services{*dialogs_, config_, [this] { return MakeFileContext(); },
                              [this](const std::function<void()>& command) { RunCommand(command); },
                              [this] {
                                RecolourPattern();
                                RedrawMap();
                              },
                              [this] { RefreshCommands(); }, [this](const QString& text) { SetStatusText(text); }});
  setCentralWidget(pages_);

  MapView& view = mapPage_->view();
  connect(&view, &MapView::simpleStatusTextChanged, this, &MainWindow::SetStatusText);
  connect(&view, &MapView::selectedTileChanged, this, [this](int code) {
    if (tileSelector_ && tileSelector_->currentIndex() != code) tileSelector_->setCurrentIndex(code);
  });
  qApp->installEventFilter(this);
}

void MainWindow::BuildDocks() {
  addDockWidget(Qt::BottomDockWidgetArea, messages_);
  connect(messages_, &QDockWidget::visibilityChanged, this, [this] { RedrawMap(); });
  relatedFiles_ = new RelatedFilesPanel([this](const QUrl& target) { OpenWithDesktop(target); }, this);
  addDockWidget(Qt::RightDockWidgetArea, relatedFiles_);
  relatedFiles_->hide();
  statusBar()->addWidget(status_, 1);
}

void MainWindow::BuildSelectorBar() {
  stageSelector_ = new QComboBox(this);
  stageSelector_->setObjectName("TBXComboBoxItem1");
  stageSelector_->setMinimumWidth(74);
  stageSelector_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  stageSelector_->setToolTip(QString::fromUtf8("ステージ選択"));
  stageSelector_->setStatusTip(QString::fromUtf8("ステージを選択します。"));
  stageSelector_->setEnabled(false);
  stageCommands_->SetSelectorItems(1);
  connect(stageSelector_, &QComboBox::activated, this,
          [this](int index) { RunCommand([this, index] { stageCommands_->SelectStage(index); }); });

  tileSelector_ = new QComboBox(this);
  tileSelector_->setObjectName("selectchar");
  // As narrow as one character and the arrow allow, whatever the style.
  tileSelector_->setMinimumContentsLength(1);
  tileSelector_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  tileSelector_->setStatusTip(QString::fromUtf8("チップを選択します。"));
  for (int code = 0; code <= kLastTileCode; ++code)
    tileSelector_->addItem(QString(QChar::fromLatin1(TileCodeToChar(static_cast<TileCode>(code)))));
  connect(tileSelector_, &QComboBox::currentIndexChanged, this, &MainWindow::SelectTileFromBox);
}

void MainWindow::SelectTileFromBox(int index) {
  if (index < 0) return;
  const TileCode code = TileCodeFromChar(tileSelector_->itemText(index).toStdString());
  if (code != mapPage_->view().selectedTile()) mapPage_->view().SelectTile(code);
}

void MainWindow::BindCommands() {
  CommandTable& c = *commands_;
  const auto bind = [&](Command command, std::function<void()> handler) {
    c.Bind(command, [this, handler = std::move(handler)] { RunCommand(handler); });
  };
  FileCommands& file = *fileCommands_;
  StageCommands& stage = *stageCommands_;

  bind(Command::New, [this] { commands_->newDocumentMenu()->popup(QCursor::pos()); });
  bind(Command::NewOneStage, [&stage] { stage.NewDocument(StageType::OneStage); });
  bind(Command::NewFourStage, [&stage] { stage.NewDocument(StageType::FourStage); });
  bind(Command::NewMapStage, [&stage] { stage.NewDocument(StageType::MapStage); });
  bind(Command::Open, [&file] { file.Open(); });
  bind(Command::Save, [&file] { file.Save(); });
  bind(Command::SaveAs, [&file] { file.SaveAs(); });
  bind(Command::SaveEncrypted, [&file] { file.SaveEncrypted(); });
  bind(Command::LoadHtmlFile, [&file] { file.LoadHtmlFile(); });
  bind(Command::MakeHtmlFile, [&file] { file.MakeHtmlFile(); });
  bind(Command::Exit, [this] { close(); });
  bind(Command::SaveScreenshot, [this] {
    QScreen* screen = this->screen();
    if (!screen) return;
    const QRect area = frameGeometry();
    const auto bytes =
        EncodePicture(screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage(), "BMP");
    if (bytes) WriteFileAtomically("screenshot.bmp", *bytes);
  });

  const auto tool = [&](Command command, DrawingTool drawingTool) {
    bind(command, [this, drawingTool] { mapPage_->view().SetTool(drawingTool); });
  };
  tool(Command::PenTool, DrawingTool::Pen);
  tool(Command::SelectTool, DrawingTool::Select);
  tool(Command::FillTool, DrawingTool::Fill);
  tool(Command::RectangleTool, DrawingTool::Rectangle);
  bind(Command::SpecialSwitch,
       [this] { mapPage_->view().SetSpecialSwitch(commands_->action(Command::SpecialSwitch)->isChecked()); });
  bind(Command::GoToStart, [this] { documentSetup_->GoStartingPlace(); });

  bind(Command::Refresh, [this] {
    mapPage_->UpdateMapStatus();
    mapPage_->view().Redraw();
    accessories_->StageChanged();
    dialogs_->Log("Refresh..");
  });
  bind(Command::ShowMessages, [this] { messages_->Toggle(); });
  bind(Command::ShowRelatedFiles, [this] { relatedFiles_->setVisible(relatedFiles_->isHidden()); });
  bind(Command::ReloadPattern, [this] { documentSetup_->ReloadPattern(); });
  bind(Command::FixToolbars, [this] {
    const bool draggable = !commands_->action(Command::FixToolbars)->isChecked();
    SetToolbarsMovable(draggable);
    config_.Write(keys::kAllowDrag, draggable);
  });

  const Command stages[] = {Command::SelectStage1, Command::SelectStage2, Command::SelectStage3, Command::SelectStage4};
  for (int i = 0; i < 4; ++i) bind(stages[i], [&stage, i] { stage.SelectStage(i); });
  bind(Command::ConvertToOneStage, [&stage] { stage.ConvertType(StageType::OneStage); });
  bind(Command::ConvertToFourStage, [&stage] { stage.ConvertType(StageType::FourStage); });
  bind(Command::ConvertToMapStage, [&stage] { stage.ConvertType(StageType::MapStage); });

  bind(Command::Options, [this] { ShowOptions(); });
  bind(Command::About, [this] { about_->Present(); });
  helpCommands_->Bind(c);
}

void MainWindow::BindEditCommands() {
  CommandTable& c = *commands_;
  MapEditCommands& edit = *mapEdit_;
  QPlainTextEdit& source = sourcePage_->editor();
  // On the HTML source page the clipboard commands act on its text.
  const auto onSource = [this] { return currentPage() == kSourcePage; };
  c.Bind(Command::Cut, [&edit, &source, onSource] { onSource() ? source.cut() : edit.Cut(); });
  c.Bind(Command::Copy, [&edit, &source, onSource] { onSource() ? source.copy() : edit.Copy(); });
  c.Bind(Command::Paste, [&edit, &source, onSource] { onSource() ? source.paste() : edit.Paste(); });
  c.Bind(Command::Delete, [&edit] { edit.DeleteSelection(); });
  c.Bind(Command::ShowRemainingCounts, [&edit] { edit.ShowRemainingCounts(); });
  c.Bind(Command::ShowClipboard, [&edit] { edit.ToggleClipboardView(); });
  c.Bind(Command::ShowClipboardByKey, [&edit] { edit.ToggleClipboardView(); });
  BindTileTools(c, *new TileToolCommands(*mapPage_, edit, this), [this](const QString& text) { SetStatusText(text); });
  BindZoomCommands(c, *mapPage_, [this](const QString& text) { SetStatusText(text); });
  historyCommands_ = new HistoryCommands(*this);
  historyCommands_->Bind();
  autosave_ = new Autosave(*this);
  autosave_->Start();
}

void MainWindow::CreateOptionsDialog() {
  OptionsDialog::Services services;
  services.mainWindowPosition = [this] { return pos(); };
  options_ = new OptionsDialog(config_, std::move(services), this);
  connect(options_, &OptionsDialog::TextMapColourChanged, this,
          [this](bool coloured) { textMapPage_->SetColouring(coloured); });
  connect(options_, &OptionsDialog::SettingsApplied, this, [this](bool chipSizeChanged) {
    UpdateTitle();
    ApplyStayOnTop();
    pages_->SetTabSide(config_.Read(keys::kTabPosition));
    ApplyViewOptions(chipSizeChanged);
    historyCommands_->ModeChanged();
    autosave_->Start();
  });
}

void MainWindow::ShowOptions() { options_->Present(); }

void MainWindow::ApplyViewOptions(bool chipSizeChanged) {
  MapView& view = mapPage_->view();
  MapViewOptions options = view.options();
  if (chipSizeChanged) options.mini = config_.Read(keys::kMini);
  options.viewNum = config_.Read(keys::kViewNum);
  options.viewInfo = config_.Read(keys::kViewInfo);
  options.grid = config_.Read(keys::kGrid);
  options.gridType = config_.Read(keys::kGridType);
  options.gridColType = config_.Read(keys::kGridColourType);
  options.gridColor = config_.Read(keys::kGridColour);
  options.fontColor = config_.Read(keys::kFontColour);
  options.ugokuyukaView = config_.Read(keys::kPlatformView);
  options.fillEverywhere = config_.Read(keys::kFillEverywhere);
  view.SetOptions(options);
  accessories_->ViewOptionsChanged();
}

void MainWindow::SetToolbarsMovable(bool movable) {
  for (QToolBar* toolbar : commands_->toolbars()) toolbar->setMovable(movable);
  commands_->selectorBar()->setMovable(movable);
}

void MainWindow::BuildRecentFilesMenu() {
  QMenu* menu = commands_->recentFilesMenu();
  menu->clear();
  const auto& entries = recentFiles_->entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].empty()) continue;
    const std::string path = entries[i];
    QAction* item = menu->addAction("&" + QString::number(i) + ":" + QString::fromStdString(path));
    connect(item, &QAction::triggered, this,
            [this, path] { RunCommand([this, path] { fileCommands_->HistoryFileOpen(path); }); });
  }
}

void MainWindow::PlaceWindow() {
  if (config_.Read(keys::kWindowPosBefore) || config_.Read(keys::kWindowPosNum)) {
    move(config_.Read(keys::kWindowPosX), config_.Read(keys::kWindowPosY));
    return;
  }
  QScreen* screen = QApplication::primaryScreen();
  if (config_.Read(keys::kWindowPosRandom) && screen) {
    const QRect area = screen->geometry();
    // A window larger than the screen goes to the top-left corner.
    const int spanX = std::max(1, area.width() - width());
    const int spanY = std::max(1, area.height() - height());
    move(QRandomGenerator::global()->bounded(spanX), QRandomGenerator::global()->bounded(spanY));
    return;
  }
  CentreOnScreen(*this);
}

void MainWindow::ApplyStayOnTop() {
  accessories_->ApplyStayOnTop();
  const bool onTop = config_.Read(keys::kStayTop);
  if (onTop == bool(windowFlags() & Qt::WindowStaysOnTopHint)) return;
  const bool wasVisible = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  if (wasVisible) show();
}

EditorHooks& MainWindow::hooks() { return *hooks_; }

FileContext MainWindow::MakeFileContext() {
  fileDialogs_->Forget();
  return {*fileDialogs_, *hooks_, config_.FileSettingsNow()};
}

const std::optional<std::string>& MainWindow::typedPassword() const { return fileDialogs_->typed(); }

int MainWindow::currentPage() const { return pages_->currentIndex(); }

void MainWindow::UpdateTitle() {
  const auto title = TitleFor(doc_, config_);
  if (!title) return;
  setWindowTitle(QString::fromStdString(title->title));
  // The task bar shows the window's icon text.
  if (title->alsoTaskBar) setWindowIconText(QString::fromStdString(title->title));
}

void MainWindow::RefreshCommands() {
  CommandState state;
  state.documentLoaded = doc_.loaded;
  state.type = doc_.stageType;
  state.mapPage = currentPage() == kMapPage;
  if (historyCommands_) {
    state.everyEditMode = historyCommands_->everyEdit();
    state.canUndo = historyCommands_->canUndo();
    state.canRedo = historyCommands_->canRedo();
  }
  commands_->Refresh(state);
  stageSelector_->setEnabled(state.documentLoaded);
}

void MainWindow::SetStatusText(const QString& text) { status_->SetStatusText(text); }

void MainWindow::RedrawMap() { mapPage_->view().Redraw(); }

void MainWindow::RecolourPattern() {
  const Rgb background = doc_.StageBackground(doc_.currentStage);
  pattern_.BuildSubstituted(qRgb(background.red, background.green, background.blue));
}

void MainWindow::AddRecentFile(const std::string& path) { recentFiles_->Add(path); }

void MainWindow::OpenWithDesktop(const QUrl& target) {
  desktop_->Open(target, [this, text = TargetText(target)](const std::string& reason) {
    dialogs_->Notify(OpenFailureMessage(text, reason));
  });
}

void MainWindow::RunCommand(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& e) {
    dialogs_->Notify(e.what());
  }
}

std::optional<std::string> MainWindow::AskPassword() {
  const auto typed = password_->Ask();
  if (!typed) return std::nullopt;
  return Sjis(typed->toStdString());
}

void MainWindow::TakeSettings() { pageSwitching_->TakeSettings(); }

bool MainWindow::CommitTextMap() { return pageSwitching_->CommitTextMap(); }

void MainWindow::FillTextMap() { pageSwitching_->FillTextMap(); }

void MainWindow::ShowStageTypeChange(const DocumentEdit& edit) {
  if (std::ranges::any_of(edit.values,
                          [](const ValueChange& change) { return std::holds_alternative<StageTypeChange>(change); }))
    stageCommands_->TypeChanged();
}

bool MainWindow::event(QEvent* event) {
  // A pointed-at item puts its text into the status line, which keeps it
  // until something else is shown there (moving off an item sends an empty
  // text, which changes nothing).
  if (event->type() == QEvent::StatusTip) {
    const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
    if (!tip.isEmpty()) SetStatusText(tip);
    return true;
  }
  return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The arrow keys scroll the map while its page shows, before any control
  // sees them; the key is not consumed. A key the first receiver ignores is
  // passed on to its parents, so only that first delivery counts.
  if (event->type() == QEvent::KeyPress && currentPage() == kMapPage) {
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* focus = QApplication::focusWidget();
    const bool first = widget && widget->window() == this && widget == (focus ? focus : this);
    if (first) {
      switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Left: mapPage_->ScrollBy(-2, 0); break;
        case Qt::Key_Right: mapPage_->ScrollBy(2, 0); break;
        case Qt::Key_Up: mapPage_->ScrollBy(0, -2); break;
        case Qt::Key_Down: mapPage_->ScrollBy(0, 2); break;
        default: break;
      }
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Work left behind by a run that ended abnormally is offered once.
  if (std::exchange(recoveryOffered_, true) == false)
    QTimer::singleShot(0, this, [this] { autosave_->OfferRecovery(); });
  if (commandLineFile_.empty()) return;
  // Opened once: reading it again each time the window comes back (after
  // being minimised, say) would throw away the edits made since.
  const std::string path = std::exchange(commandLineFile_, std::string());
  // Let the window appear before a long read starts.
  QTimer::singleShot(0, this, [this, path] { RunCommand([this, path] { fileCommands_->OpenByExtension(path); }); });
}

bool MainWindow::FormCloseQuery() {
  if (!doc_.loaded || !doc_.modified()) return true;
  const Answer answer = dialogs_->Ask(
      {"確認", doc_.documentName + "は変更されています。\r\n保存しますか？", Buttons::YesNoCancel, Icon::Question});
  if (answer == Answer::Cancel) return false;
  if (answer == Answer::No) return true;
  if (doc_.documentName == kUntitled) {
    const auto choice = files_->SaveFile({"game.zpp", kProjectFilter});
    if (!choice) return false;
    doc_.documentName = choice->path;
  }
  FileContext context = MakeFileContext();
  return WriteProject(doc_, doc_.documentName, {}, context).has_value();
}

void MainWindow::FormClose() {
  // What closing must do even when the configuration file cannot be
  // written: the script stops and the working file and the recovery copy go
  // (the user has already chosen what happens to the work).
  accessories_->StopScript();
  std::remove("tmp.$$$");
  autosave_->Closed();
  recentFiles_->Store(config_);
  if (config_.Read(keys::kWindowPosBefore)) {
    config_.Write(keys::kWindowPosX, x());
    config_.Write(keys::kWindowPosY, y());
  }
  if (const int ticked = autoRefresh_->Ticked(); ticked >= 0) config_.Write(keys::kAutoReload, ticked);
  accessories_->StoreVisibility();
  StoreOwnedWindowPlaces(*this);
  if (!isMaximized()) {
    config_.Write(keys::kWindowWidth, width());
    config_.Write(keys::kWindowHeight, height());
  }
  config_.Write(keys::kWindowMax, isMaximized());
  config_.Write(keys::kMessagePanel, messages_->shown());
}

void MainWindow::closeEvent(QCloseEvent* event) {
  bool allowed = false;
  RunCommand([&] { allowed = FormCloseQuery(); });
  if (!allowed) {
    event->ignore();
    return;
  }
  RunCommand([this] { FormClose(); });
  event->accept();
  emit closed();
}

} // namespace zt
