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
#include "app/window/CommandGroups.h"
#include "app/window/CommandIcons.h"
#include "app/window/CommandTable.h"
#include "app/window/DesktopOpening.h"
#include "app/window/DocumentSetup.h"
#include "app/window/DrawingToolBindings.h"
#include "app/window/FileCommands.h"
#include "app/window/FtpCommands.h"
#include "app/window/HelpCommands.h"
#include "app/window/HistoryCommands.h"
#include "app/window/MainWindowPlace.h"
#include "app/window/MapArrowKeys.h"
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
#include "app/window/SelectorBoxes.h"
#include "app/window/StageCommands.h"
#include "app/window/StatusLine.h"
#include "app/window/TestPlayCommands.h"
#include "app/window/TileToolBindings.h"
#include "app/window/ViewOptionsFromConfig.h"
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

#include <cstdio>
#include <utility>

namespace zt {

MainWindow::MainWindow(AppConfig& config, WindowServices services, QWidget* parent)
    : QMainWindow(parent), config_(config), recentFiles_(std::make_unique<RecentFiles>()) {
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
    helpCommands_ = std::make_unique<HelpCommands>(config_, *desktop_, *dialogs_);
    BuildWindow(splash);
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

void MainWindow::BuildWindow(SplashWindow& splash) {
  const auto gauge = [&splash](int position) { splash.SetGauge(position); };
  setWindowIcon(QIcon::fromTheme("applications-games"));
  gauge(5);
  ApplyTheme(QString::fromStdString(config_.Read(keys::kTheme)));
  gauge(7);
  doc_.currentStage = 0;
  doc_.onModifiedChanged = [this] { UpdateTitle(); };
  gauge(11);

  calls_ = {[this](const std::function<void()>& command) { RunCommand(command); },
            [this](const QString& text) { SetStatusText(text); }, [this] { return MakeFileContext(); },
            [this] { pageSwitching_->TakeSettings(); }};
  commands_ = new CommandTable(this);
  commands_->SetRunner(calls_.run);
  autosave_ = new Autosave(*this, {config_, *dialogs_, editor_, calls_, [this] { UpdateTitle(); }});
  fileCommands_ = std::make_unique<FileCommands>(FileCommands::Services{
      config_, *dialogs_, *files_, editor_, *autosave_, calls_, [this] { return currentPage() == kMapPage; },
      [this] { return currentPage() == kSettingsPage; }, [this](const std::string& path) { AddRecentFile(path); },
      [this] { RedrawMap(); }, [this] { UpdateTitle(); }});
  BuildPages();
  BuildDocks();
  BuildSelectorBar();
  autoRefresh_ = new AutoRefresh(
      *commands_, [this] { RedrawMap(); }, this);
  accessories_ =
      new AccessoryWindows({*this, config_, *dialogs_, editor_, *mapPage_, pattern_, worldPicture_, *commands_,
                            [this] { return documentSetup_->WorldMapPicturePath(); }, [this] { RedrawMap(); }});
  documentSetup_ = std::make_unique<DocumentSetup>(
      DocumentSetup::Parts{config_, *dialogs_, doc_, pattern_, worldPicture_, *mapPage_, *autoRefresh_, *accessories_,
                           *settingsPage_, *relatedFiles_, calls_, [this] { return currentPage() == kSettingsPage; },
                           [this] { RefreshCommands(); }, [this] { RecolourPattern(); }, [this] { UpdateTitle(); }});
  stageCommands_ = std::make_unique<StageCommands>(StageCommands::Parts{
      config_, *files_, editor_, *commands_, *stageSelector_, *settingsPage_, *accessories_, *autosave_,
      *documentSetup_, *fileCommands_, *pageSwitching_, [this] { return currentPage() == kTextMapPage; },
      [this] { ShowStage(); }, [this] { RefreshCommands(); }});
  stageCommands_->SetSelectorItems(1);
  BindCommands();
  commands_->BuildMenusAndToolbars();
  const bool draggable = config_.Read(keys::kAllowDrag);
  commands_->action(Command::FixToolbars)->setChecked(!draggable);
  SetToolbarsMovable(draggable);
  commands_->selectorBar()->addWidget(stageSelector_);
  commands_->selectorBar()->addWidget(tileSelector_);
  gauge(23);

  PlaceMainWindow(*this, config_);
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
  accessories_->CreateCpuWindow();
  accessories_->CreateConsole();
  password_ = new PasswordDialog(this);
  textInput_ = new TextInputDialog(this);
  accessories_->CreateWorldMapEditor();
  accessories_->CreateOverview();
  accessories_->BindCommands();
  groups_ = std::make_unique<CommandGroups>(
      CommandGroups::Parts{*this, config_, *dialogs_, *files_, *desktop_, editor_, pattern_, *commands_, *mapPage_,
                           sourcePage_->editor(), *textInput_, *fileCommands_, accessories_->console(), calls_,
                           [this] { return currentPage(); }, [this] { RefreshCommands(); }});
  connect(this, &MainWindow::closed, &groups_->testPlay(), &TestPlayCommands::Shutdown);
  RefreshCommands(); // the history's mode and state, now that it exists
  autosave_->Start();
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
      PageSwitching::Services{*dialogs_, config_, calls_, [this] { ShowStage(); }, [this] { RefreshCommands(); }});
  setCentralWidget(pages_);

  MapView& view = mapPage_->view();
  connect(&view, &MapView::simpleStatusTextChanged, this, &MainWindow::SetStatusText);
  new MapArrowKeys(*this, *mapPage_, [this] { return currentPage() == kMapPage; });
}

void MainWindow::BuildDocks() {
  addDockWidget(Qt::BottomDockWidgetArea, messages_);
  connect(messages_, &QDockWidget::visibilityChanged, this, [this] { RedrawMap(); });
  relatedFiles_ =
      new RelatedFilesPanel([this](const QUrl& target) { OpenOnDesktop(*desktop_, *dialogs_, target); }, this);
  addDockWidget(Qt::RightDockWidgetArea, relatedFiles_);
  relatedFiles_->hide();
  statusBar()->addWidget(status_, 1);
}

void MainWindow::BuildSelectorBar() {
  stageSelector_ = MakeStageSelector(this);
  connect(stageSelector_, &QComboBox::activated, this,
          [this](int index) { RunCommand([this, index] { stageCommands_->SelectStage(index); }); });
  tileSelector_ = MakeTileSelector(mapPage_->view(), this);
}

void MainWindow::BindCommands() {
  CommandTable& c = *commands_;
  const auto bind = [&c](Command command, std::function<void()> handler) { c.Bind(command, std::move(handler)); };
  fileCommands_->Bind(c);
  stageCommands_->Bind(c);
  BindDrawingTools(c, mapPage_->view());
  bind(Command::New, [this] { commands_->newDocumentMenu()->popup(QCursor::pos()); });
  bind(Command::Exit, [this] { close(); });
  bind(Command::SaveScreenshot, [this] {
    QScreen* screen = this->screen();
    if (!screen) return;
    const QRect area = frameGeometry();
    const auto bytes =
        EncodePicture(screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage(), "BMP");
    if (bytes) WriteFileAtomically(config_.programFolder() + "screenshot.bmp", *bytes);
  });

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

  bind(Command::Options, [this] { ShowOptions(); });
  bind(Command::About, [this] { about_->Present(); });
  helpCommands_->Bind(c);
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
    groups_->history().ModeChanged();
    autosave_->Start();
  });
}

void MainWindow::ShowOptions() { options_->Present(); }

void MainWindow::ApplyViewOptions(bool chipSizeChanged) {
  ApplyStoredViewOptions(mapPage_->view(), config_, chipSizeChanged);
  accessories_->ViewOptionsChanged();
}

void MainWindow::ApplyStayOnTop() {
  accessories_->ApplyStayOnTop();
  KeepMainWindowOnTop(*this, config_);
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

FileContext MainWindow::MakeFileContext() {
  fileDialogs_->Forget();
  return {*fileDialogs_, config_.FileSettingsNow(), {}, [this](StageDocument&) { ShowReadDocument(); }};
}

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
  if (groups_) {
    HistoryCommands& history = groups_->history();
    state.everyEditMode = history.everyEdit();
    state.canUndo = history.canUndo();
    state.canRedo = history.canRedo();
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

void MainWindow::ShowStage() {
  RecolourPattern();
  RedrawMap();
}

void MainWindow::AddRecentFile(const std::string& path) { recentFiles_->Add(path); }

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

void MainWindow::ShowReadDocument() {
  // The steps of the old document do not fit the new one.
  editor_.Reset();
  autosave_->DocumentRead(fileDialogs_->typed());
  // A stage file read before any document holds cells only: nothing to show yet.
  if (!doc_.loaded) return;
  stageCommands_->ShowStageType(doc_.stageType);
  documentSetup_->LoadDocumentImages(); // pictures, map, palette and bookmark list
}

void MainWindow::ShowStageTypeChange(const DocumentEdit& edit) {
  if (edit.ChangesAny({ValueKind::StageType})) stageCommands_->TypeChanged();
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

void MainWindow::StoreStateAtClosing() {
  // What closing must do even when the configuration file cannot be
  // written: the script stops and the working file and the recovery copy go
  // (the user has already chosen what happens to the work).
  accessories_->StopScript();
  std::remove(config_.FileSettingsNow().WorkFile().c_str());
  autosave_->Closed();
  recentFiles_->Store(config_);
  if (const int ticked = autoRefresh_->Ticked(); ticked >= 0) config_.Write(keys::kAutoReload, ticked);
  accessories_->StoreVisibility();
  StoreOwnedWindowPlaces(*this);
  StoreMainWindowPlace(*this, config_);
  config_.Write(keys::kMessagePanel, messages_->shown());
}

void MainWindow::closeEvent(QCloseEvent* event) {
  bool allowed = false;
  RunCommand([&] { allowed = fileCommands_->AskToSaveBeforeClosing(); });
  if (!allowed) {
    event->ignore();
    return;
  }
  RunCommand([this] { StoreStateAtClosing(); });
  event->accept();
  emit closed();
}

} // namespace zt
