/*
 * Builds the main editor window in a fixed order and routes its window events. The constructor
 * makes the status line and message panel, takes the injected dialogs, file picker and desktop
 * services or makes its own, then BuildWindow makes the command table, autosave, file commands,
 * pages, docks, selectors, accessory windows, document setup and stage commands, binds them and
 * restores the stored state. CreateWindows then makes the remaining dialogs and the command
 * groups. Every command runs through RunCommand, and RefreshCommands sets the commands' enabling
 * from the document and the current page. showEvent offers recovery and opens a command-line file,
 * and closeEvent asks to save before the state is stored.
 */
#include "app/window/MainWindow.h"

#include "app/config/AppConfig.h"
#include "app/config/RecentFiles.h"
#include "app/config/WindowTitle.h"
#include "app/dialogs/AboutBox.h"
#include "app/dialogs/OptionsDialog.h"
#include "app/dialogs/PasswordDialog.h"
#include "app/dialogs/SplashWindow.h"
#include "app/dialogs/TextInputDialog.h"
#include "app/dialogs/Theme.h"
#include "app/pages/HtmlSourcePage.h"
#include "app/shell/QtDesktopServices.h"
#include "app/window/AccessoryWindows.h"
#include "app/window/AutoRefresh.h"
#include "app/window/Autosave.h"
#include "app/window/ClosingState.h"
#include "app/window/CommandTable.h"
#include "app/window/DesktopOpening.h"
#include "app/window/DocumentSetup.h"
#include "app/window/DrawingToolBindings.h"
#include "app/window/FileCommands.h"
#include "app/window/HelpCommands.h"
#include "app/window/HistoryCommands.h"
#include "app/window/MainPages.h"
#include "app/window/MainWindowPlace.h"
#include "app/window/MapArrowKeys.h"
#include "app/window/MessagePanel.h"
#include "app/window/PageControl.h"
#include "app/window/PageSwitching.h"
#include "app/window/PasswordWitness.h"
#include "app/window/QtDialogs.h"
#include "app/window/QtFilePicker.h"
#include "app/window/RecentFilesMenu.h"
#include "app/window/RelatedFilesPanel.h"
#include "app/window/SelectorBoxes.h"
#include "app/window/StageCommands.h"
#include "app/window/StatusLine.h"
#include "app/window/TestPlayCommands.h"
#include "app/window/WindowCommands.h"
#include "app/window/WindowOptions.h"
#include "document/ProductInfo.h"
#include "editor/map/MapPage.h"
#include "editor/map/MapView.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <utility>

namespace zt {

MainWindow::MainWindow(AppConfig& config, WindowServices services, QWidget* parent)
    : QMainWindow(parent), config_(config), recentFiles_(std::make_unique<RecentFiles>()) {
  setObjectName("Form1");
  setWindowIconText(QString::fromUtf8(kProductName));
  // The splash is a local: it is hidden after BuildWindow and destroyed when the constructor
  // returns, whether construction finished or an exception cut it short.
  SplashWindow splash;
  splash.show();
  splash.SetGauge(0);
  try {
    // Both are made first because a QtDialogs made below takes them by reference.
    status_ = new StatusLine(this);
    messages_ = new MessagePanel(this);
    // An injected Dialogs is used as given. Otherwise a QtDialogs is made and owned by
    // ownDialogs_. Its password callback dereferences password_, which is set only in
    // CreateWindows, so the callback relies on that having run.
    dialogs_ = services.dialogs ? services.dialogs
                                : (ownDialogs_ = std::make_unique<QtDialogs>(this, *messages_, *status_, [this] {
                                     return password_->Ask();
                                   })).get();
    // This wraps *dialogs_, so it can only be made once dialogs_ has been chosen.
    fileDialogs_ = std::make_unique<PasswordWitness>(*dialogs_);
    // The injected services take the place of the Qt ones only where the pointer is non-null; each
    // one left null gets its own Qt object, owned by the matching own* member.
    files_ = services.files ? services.files : (ownFiles_ = std::make_unique<QtFilePicker>(this, *dialogs_)).get();
    desktop_ = services.desktop ? services.desktop : (ownDesktop_ = std::make_unique<QtDesktopServices>()).get();
    helpCommands_ = std::make_unique<HelpCommands>(config_, *desktop_, *dialogs_);
    BuildWindow(splash);
    splash.hide();
    // Runs only if BuildWindow did not throw, so an exception there leaves the other windows, the
    // password dialog and the command groups unmade.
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
  setWindowIcon(QIcon::fromTheme("applications-games"));
  splash.SetGauge(5);
  ApplyTheme(QString::fromStdString(config_.Read(keys::kTheme)));
  splash.SetGauge(7);
  // The title is rebuilt each time the document's modified state flips.
  doc_.onModifiedChanged = [this] { UpdateTitle(); };
  splash.SetGauge(11);

  // calls_ is filled before any part below receives it. Its last entry calls pageSwitching_, which
  // BuildPages creates a few lines later, so that entry must not be used before then.
  calls_ = {[this](const std::function<void()>& command) { RunCommand(command); },
            [this](const QString& text) { SetStatusText(text); }, [this] { return MakeFileContext(); },
            [this] { pageSwitching_->TakeSettings(); }};
  commands_ = new CommandTable(this);
  // Every command in the table runs through RunCommand, so a std::exception it throws becomes a
  // notice rather than escaping the menu or toolbar.
  commands_->SetRunner(calls_.run);
  autosave_ = new Autosave(*this, {config_, *dialogs_, editor_, calls_, [this] { UpdateTitle(); }});
  fileCommands_ = std::make_unique<FileCommands>(FileCommands::Services{
      config_, *dialogs_, *files_, editor_, *autosave_, calls_, [this] { return currentPage() == kMapPage; },
      [this] { return currentPage() == kSettingsPage; }, [this](const std::string& path) { AddRecentFile(path); },
      [this] { RedrawMap(); }, [this] { UpdateTitle(); }});
  // The order matters. The pages must exist before the accessory windows and document setup, which
  // take *pages_.map and *pages_.settings. The docks must exist before document setup, which takes
  // *relatedFiles_. The selector bar must exist before the stage commands, which take
  // *stageSelector_.
  BuildPages();
  BuildDocks();
  BuildSelectorBar();
  autoRefresh_ = new AutoRefresh(
      *commands_, [this] { RedrawMap(); }, this);
  // This is a raw pointer that the destructor deletes. Its picture-path lambda reaches
  // documentSetup_, which is made on the next statement.
  accessories_ =
      new AccessoryWindows({*this, config_, *dialogs_, editor_, *pages_.map, pattern_, worldPicture_, *commands_,
                            [this] { return documentSetup_->WorldMapPicturePath(); }, [this] { RedrawMap(); }});
  documentSetup_ = std::make_unique<DocumentSetup>(DocumentSetup::Parts{
      config_, *dialogs_, editor_.documentToReplace(), pattern_, worldPicture_, *pages_.map, *autoRefresh_,
      *accessories_, *pages_.settings, *relatedFiles_, calls_, [this] { return currentPage() == kSettingsPage; },
      [this] { RefreshCommands(); }, [this] { UpdateTitle(); }});
  stageCommands_ = std::make_unique<StageCommands>(
      StageCommands::Parts{config_, *files_, editor_, *commands_, *stageSelector_, *pages_.settings, *accessories_,
                           *autosave_, *documentSetup_, *fileCommands_, *pageSwitching_,
                           [this] { return currentPage() == kTextMapPage; }, [this] { RefreshCommands(); }});
  stageCommands_->SetSelectorItems(1);
  // Commands are bound before the menus and toolbars are built from the table.
  BindCommands();
  commands_->BuildMenusAndToolbars();
  ApplyStoredToolbarLock(*commands_, config_);
  // The combo boxes made in BuildSelectorBar join the selector bar only after
  // BuildMenusAndToolbars has run.
  commands_->selectorBar()->addWidget(stageSelector_);
  commands_->selectorBar()->addWidget(tileSelector_);
  splash.SetGauge(23);

  PlaceMainWindow(*this, config_);
  splash.SetGauge(45);
  ApplyStartingWindowOptions(WindowOptions());
  splash.SetGauge(47);
  // This runs after the window has been placed and its options applied.
  documentSetup_->TakeStartingSettings();
  splash.SetGauge(62);
  helpCommands_->BuildLinksMenu(*commands_->linksMenu());
  splash.SetGauge(70);
  recentFiles_->Load(config_);
  // Each recent file opens through RunCommand, so a failed open is reported and the menu stays
  // usable.
  FillRecentFilesMenu(*commands_->recentFilesMenu(), *recentFiles_, [this](const std::string& path) {
    RunCommand([this, path] { fileCommands_->HistoryFileOpen(path); });
  });
  splash.SetGauge(90);
  accessories_->RestoreVisibility();
  messages_->setVisible(config_.Read(keys::kMessagePanel));
  splash.SetGauge(100);
  UpdateTitle();
}

void MainWindow::CreateWindows() {
  // Every other window is made once, now, in this order; the options dialog
  // therefore shows the settings as they were at start-up until its first OK.
  if (ownFiles_) static_cast<QtFilePicker&>(*ownFiles_).CreateChooser();
  accessories_->CreateToolWindow();
  accessories_->CreateCoordinateDialog();
  // Each OK: the title, the undo mode and the autosave timer follow too.
  options_ = MakeOptionsDialog(config_, WindowOptions(), *pages_.textMap, [this] {
    UpdateTitle();
    groups_->history().ModeChanged();
    autosave_->Start();
  });
  about_ = new AboutBox(this);
  accessories_->CreateCpuWindow();
  accessories_->CreateConsole();
  // The QtDialogs password callback has something to ask only from this point on.
  password_ = new PasswordDialog(this);
  textInput_ = new TextInputDialog(this);
  accessories_->CreateWorldMapEditor();
  accessories_->CreateOverview();
  accessories_->BindCommands();
  // This is made last because it needs the text input dialog, the console, the source editor and
  // the file commands. Until it exists, RefreshCommands skips the history.
  groups_ = std::make_unique<CommandGroups>(
      CommandGroups::Parts{*this, config_, *dialogs_, *files_, *desktop_, editor_, pattern_, *commands_, *pages_.map,
                           pages_.source->editor(), *textInput_, *fileCommands_, accessories_->console(), calls_,
                           [this] { return currentPage(); }, [this] { RefreshCommands(); }});
  // When the window closes, test play is shut down by the closed signal.
  connect(this, &MainWindow::closed, &groups_->testPlay(), &TestPlayCommands::Shutdown);
  // RefreshCommands can run before this point, through document setup or page switching, but only
  // now do the command groups, and so the history, exist.
  RefreshCommands(); // the history's mode and state, now that it exists
  autosave_->Start();
}

void MainWindow::BuildPages() {
  pages_ = BuildMainPages(editor_, pattern_, config_.Read(keys::kTextMapColour), this);
  // Its show-stage callback reaches documentSetup_, which BuildWindow creates after this method
  // returns.
  pageSwitching_ = std::make_unique<PageSwitching>(editor_, pages_,
                                                   PageSwitching::Services{*dialogs_, config_, calls_,
                                                                           [this] { documentSetup_->ShowStage(); },
                                                                           [this] { RefreshCommands(); }});
  setCentralWidget(pages_.pages);

  connect(&pages_.map->view(), &MapView::simpleStatusTextChanged, this, &MainWindow::SetStatusText);
  // It is parented to the window through QObject, so the window owns and deletes it.
  new MapArrowKeys(*this, *pages_.map, [this] { return currentPage() == kMapPage; });
}

void MainWindow::BuildDocks() {
  addDockWidget(Qt::BottomDockWidgetArea, messages_);
  // The map is redrawn whenever the message panel is shown or hidden.
  connect(messages_, &QDockWidget::visibilityChanged, this, [this] { RedrawMap(); });
  relatedFiles_ =
      new RelatedFilesPanel([this](const QUrl& target) { OpenOnDesktop(*desktop_, *dialogs_, target); }, this);
  addDockWidget(Qt::RightDockWidgetArea, relatedFiles_);
  // The related-files panel is docked but starts hidden.
  relatedFiles_->hide();
  statusBar()->addWidget(status_, 1);
  status_->TakeStatusTipsOf(*this);
}

void MainWindow::BuildSelectorBar() {
  stageSelector_ =
      MakeStageSelector(this, [this](int index) { RunCommand([this, index] { stageCommands_->SelectStage(index); }); });
  tileSelector_ = MakeTileSelector(pages_.map->view(), this);
}

void MainWindow::BindCommands() {
  fileCommands_->Bind(*commands_);
  stageCommands_->Bind(*commands_);
  BindDrawingTools(*commands_, pages_.map->view());
  BindWindowCommands({*this, config_, *dialogs_, *commands_, *pages_.map, *accessories_, *documentSetup_, *messages_,
                      *relatedFiles_, [this] { ShowOptions(); }, [this] { about_->Present(); }});
  helpCommands_->Bind(*commands_);
}

void MainWindow::ShowOptions() { options_->Present(); }

WindowOptionParts MainWindow::WindowOptions() {
  return {*this, config_, *accessories_, *pages_.pages, pages_.map->view()};
}

FileContext MainWindow::MakeFileContext() {
  // Forget clears what the witness recorded in an earlier read or write, so each context starts
  // fresh. After a document is read, ShowReadDocument runs.
  fileDialogs_->Forget();
  return {*fileDialogs_, config_.FileSettingsNow(), {}, [this](StageDocument&) { ShowReadDocument(); }};
}

int MainWindow::currentPage() const { return pages_.pages->currentIndex(); }

void MainWindow::UpdateTitle() {
  const auto title = TitleFor(doc_, config_);
  // When TitleFor yields nothing, the current title and icon text are left as they were.
  if (!title) return;
  setWindowTitle(QString::fromStdString(title->title));
  // The task bar shows the window's icon text.
  if (title->alsoTaskBar) setWindowIconText(QString::fromStdString(title->title));
}

void MainWindow::RefreshCommands() {
  CommandState state{doc_.loaded, doc_.stageType, currentPage() == kMapPage};
  // groups_ is null until CreateWindows, so calls made during BuildWindow refresh the commands
  // without the history's part.
  if (groups_) groups_->history().Describe(state);
  commands_->Refresh(state);
  // The stage selector is usable only while a document is loaded.
  stageSelector_->setEnabled(state.documentLoaded);
}

void MainWindow::SetStatusText(const QString& text) { status_->SetStatusText(text); }

void MainWindow::RedrawMap() { pages_.map->view().Redraw(); }

void MainWindow::AddRecentFile(const std::string& path) { recentFiles_->Add(path); }

void MainWindow::RunCommand(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& e) {
    // Only std::exception is caught; anything else thrown by a command propagates to the caller.
    dialogs_->Notify(e.what());
  }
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

void MainWindow::closeEvent(QCloseEvent* event) {
  bool allowed = false;
  // If AskToSaveBeforeClosing throws, allowed stays false and the close is refused, with the error
  // reported.
  RunCommand([&] { allowed = fileCommands_->AskToSaveBeforeClosing(); });
  if (!allowed) {
    event->ignore();
    return;
  }
  // An error while storing the state is reported, but the window still closes.
  RunCommand([this] {
    StoreStateAtClosing(
        {*this, config_, *accessories_, *autosave_, *recentFiles_, *autoRefresh_, *messages_, pages_.map->view()});
  });
  event->accept();
  emit closed();
}

} // namespace zt
