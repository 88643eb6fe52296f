/*
 * Turns one static table of command specs into the main window's QActions, binds handlers to them
 * and lays them out in menus and toolbars. The constructor makes one disabled action per row,
 * indexed by the Command value, and puts the tool, stage and auto-refresh actions into exclusive
 * groups. Bind marks a command as bound, enables it by its rule against the last state and
 * connects it to its handler, which goes through the runner once one is set. Refresh recomputes
 * every action's enabling from a new state. BuildMenusAndToolbars only places the existing actions
 * and makes no new commands.
 */
#include "app/window/CommandTable.h"

#include "app/window/CommandIcons.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenuBar>
#include <QStringList>
#include <QToolBar>
#include <QToolButton>

namespace zt {
namespace {

using C = Command;

// Bits for Spec::flags; they are or-ed together, as in kCheckable | kChecked for the pen tool and
// the play path.
enum Flag : unsigned {
  kCheckable = 1u << 0,
  kChecked = 1u << 1,
};

// One row of the table: an empty hint, shortcut or status text means none is set, and flags and
// when default to an unchecked item under the Always rule.
struct Spec {
  Command id;
  const char* caption;
  const char* hint;       // tool tip
  const char* shortcuts;  // ";" separated, the first one shown
  const char* statusHint; // put into the status line while the item is pointed at
  unsigned flags = 0;
  EnabledWhen when = EnabledWhen::Always;
};

// In command order.
constexpr Spec kSpecs[] = {
    {C::New, "新規作成(&N)", "新規作成", "Ctrl+N", "新規に作成します。"},
    {C::NewOneStage, "1ステージ(&O)", "", "", ""},
    {C::NewFourStage, "4ステージ(&F)", "", "", ""},
    {C::NewMapStage, "地図対応(&M)", "", "", ""},
    {C::Open, "開く(&O", "開く", "Ctrl+O", "既存のファイルを開きます。"},
    {C::Save, "上書き保存(&S)", "保存", "Ctrl+S", "ファイルを上書き保存します。"},
    {C::SaveAs, "名前を付けて保存(&R)", "", "", ""},
    {C::SaveEncrypted, "暗号化して保存(&K)", "", "Ctrl+Alt+C", ""},
    {C::QuickSave, "簡易保存(&E)", "", "Ctrl+E", ""},
    {C::OpenQuickSave, "簡易保存した物を開く(&F)", "", "Ctrl+Q", ""},
    {C::MakeHtmlFile, "HTML書き出し(&M)", "HTML書き出し", "", "現在作成しているデータをHTMLに書き出します。"},
    {C::LoadHtmlFile, "HTML読み込み(&R)", "HTML読み込み", "", "既存のHTMLを読み込みます。"},
    {C::TestPlay, "テストプレイ(&T)", "テストプレイ (Space) or", "Ctrl+T;Ctrl+Space", "テストプレイをします。"},
    {C::EndTestPlay, "テストプレイ終了(&E)", "", "", ""},
    {C::Play, "プレイ(&P)", "プレイ", "Ctrl+P", "内蔵プレイヤーで今のステージを遊びます。"},
    {C::CheckStage, "ステージのチェック(&K)", "", "Ctrl+K", "今のステージがクリアできるかを調べます。"},
    {C::SaveScreenshot, "スクリーンショットを保存(&S)", "", "", ""},
    {C::Exit, "Zarno Tool++の終了(&X)", "", "", ""},
    {C::Cut, "切り取り(&X)", "切り取り", "Ctrl+X", "キリトリ", 0, EnabledWhen::MapPage},
    {C::Copy, "コピー(&C)", "コピー", "Ctrl+C", "コピー", 0, EnabledWhen::MapPage},
    {C::Paste, "貼り付け(&P)", "貼り付け", "Ctrl+V", "貼り付け", 0, EnabledWhen::MapPage},
    {C::Delete, "削除(&D)", "", "", ""},
    {C::PenTool, "通常", "通常 F3", "F3", "", kCheckable | kChecked},
    {C::SelectTool, "選択", "選択 F4", "F4", "", kCheckable},
    {C::FillTool, "塗りつぶし", "塗りつぶし F5", "F5", "", kCheckable},
    {C::RectangleTool, "四角モード", "四角モード F6", "F6", "", kCheckable},
    {C::ScriptConsole, "コードの実行(&E)", "", "", "PPAによるコードの実行"},
    {C::Undo, "元に戻す(&U)", "元に戻す(不完全)", "Ctrl+Z", "元に戻す　この機能は不完全です。", 0,
     EnabledWhen::CanUndo},
    {C::Redo, "やり直し(&R)", "やり直し", "Ctrl+Y;Ctrl+Shift+Z", "元に戻した操作をやり直します。", 0,
     EnabledWhen::CanRedo},
    {C::FillSelection, "選択範囲を塗りつぶす(&L)", "", "", "選択したマスを選択中のチップで塗りつぶします。", 0,
     EnabledWhen::MapPage},
    {C::FlipLeftRight, "左右反転(&H)", "左右反転", "Ctrl+Alt+H",
     "選択範囲（選択がなければクリップボード）を左右に反転します。", 0, EnabledWhen::MapPage},
    {C::FlipUpDown, "上下反転(&V)", "上下反転", "Ctrl+Alt+V",
     "選択範囲（選択がなければクリップボード）を上下に反転します。", 0, EnabledWhen::MapPage},
    {C::FindReplaceTiles, "タイルの置換(&F)...", "タイルの置換", "Ctrl+H", "あるチップを別のチップに置き換えます。", 0,
     EnabledWhen::MapPage},
    {C::StampMode, "スタンプ", "スタンプ F8", "F8", "ペンでクリップボードのブロックを描きます。", kCheckable},
    {C::TransparentStamp, "スタンプの空白を透過(&T)", "", "Shift+F8",
     "スタンプでブロックの空白のマスを描かず、下のチップを残します。", kCheckable},
    {C::Refresh, "画面の更新(&R)", "画面の更新", "Ctrl+F5", "エディット画面を再描画します。"},
    {C::ZoomIn, "拡大(&I)", "拡大", "Ctrl++;Ctrl+=", "マップを拡大して表示します（Ctrl+ホイールでも）。", 0,
     EnabledWhen::MapPage},
    {C::ZoomOut, "縮小(&O)", "縮小", "Ctrl+-", "マップを縮小して表示します（Ctrl+ホイールでも）。", 0,
     EnabledWhen::MapPage},
    {C::ZoomReset, "元の大きさ(&A)", "", "Ctrl+0", "マップを設定のチップの大きさで表示します。", 0,
     EnabledWhen::MapPage},
    {C::AutoRefreshOff, "なし(&N)", "", "", "", kCheckable},
    {C::AutoRefreshOften, "頻度高", "", "", "", kCheckable},
    {C::AutoRefreshSometimes, "頻度中", "", "", "", kCheckable},
    {C::AutoRefreshSeldom, "頻度低", "", "", "", kCheckable},
    {C::CoordinateDialog, "文字(&W)", "", "", ""},
    {C::ShowClipboard, "クリップボード(&C)", "", "", ""},
    {C::ShowToolWindow, "ツールウィンドウ(&T)", "", "F1", ""},
    {C::ShowOverview, "座標ウィンドウ(&Z)", "", "Ctrl+F2", ""},
    {C::ShowMessages, "メッセージウィンドウ(&E)", "", "", ""},
    {C::ShowHistory, "履歴(&H)", "", "", "元に戻せる操作の一覧を表示します。", 0, EnabledWhen::EveryEditMode},
    {C::ShowRelatedFiles, "関連ファイル", "", "", ""},
    {C::ShowPlayPath, "プレイの軌跡(&J)", "", "", "最後のプレイやチェックの道筋をマップに重ねて表示します。",
     kCheckable | kChecked},
    {C::ReloadPattern, "パターン画像再読み込み(&R)", "", "", ""},
    {C::ShowRemainingCounts, "敵などの残数の表示(&N)", "", "", ""},
    {C::ShowCpuUsage, "CPU使用率(&P)", "", "", ""},
    {C::FixToolbars, "ツールバーを固定", "", "", "", kCheckable},
    {C::SelectStage1, "ステージ1(&1)", "", "", "", kCheckable | kChecked, EnabledWhen::DocumentLoaded},
    {C::SelectStage2, "ステージ2(&1)", "", "", "", kCheckable, EnabledWhen::OtherStages},
    {C::SelectStage3, "ステージ3(&3)", "", "", "", kCheckable, EnabledWhen::OtherStages},
    {C::SelectStage4, "ステージ4(&4)", "", "", "", kCheckable, EnabledWhen::OtherStages},
    {C::EditWorldMap, "地図(&M)", "", "", "", 0, EnabledWhen::WorldMap},
    {C::ConvertToOneStage, "1ステージ", "", "", ""},
    {C::ConvertToFourStage, "4ステージ", "", "", ""},
    {C::ConvertToMapStage, "地図対応", "", "", ""},
    {C::Upload, "アップロード(&U)", "", "", ""},
    {C::FtpSettings, "&FTP設定", "", "", ""},
    {C::Options, "設定(&E)", "", "", ""},
    {C::ImageConverter, "イメージコンバータ(&I)", "", "", ""},
    {C::Help, "ヘルプ(&H)", "", "", ""},
    {C::SearchHelp, "トピックの検索(&F)", "", "", ""},
    {C::OpenSupportPage, "サポートページを開く(&S)", "", "", ""},
    {C::OpenReadme, "Readme.txtを開く(&R)", "", "", ""},
    {C::About, "バージョン情報(&V)", "", "", ""},
    {C::CheckVersion, "最新バージョン(&N)", "", "", ""},
    {C::LoadHtmlFromNet, "ネット上のHTMLの読み込み(&N)", "ネット上からHTMLの読み込み", "",
     "Web上のHTMLファイルを読み込みます。"},
    {C::SpecialSwitch, "特殊(&T)", "特殊(&T)　右クリックでメニュー", "F9", "", kCheckable},
    {C::GoToStart, "スタート地点へ移動", "", "Ctrl+M", ""},
    {C::ShowBookmarks, "しおり", "しおりの表示　F7", "F7", ""},
    {C::AddBookmark, "現在の場所をしおりに追加", "現在の場所をしおりに追加 Ctrl + G", "Ctrl+G", ""},
    // In no menu: the clipboard view's item shows no shortcut, yet Ctrl+F1 works.
    {C::ShowClipboardByKey, "", "", "Ctrl+F1", ""},
};
// Catches a row added or removed without the Command enum changing with it; the order of rows is
// checked only by the Q_ASSERT in the constructor, which runs in debug builds.
static_assert(std::size(kSpecs) == static_cast<std::size_t>(Command::Count));

// Marks a separator in the item lists given to AddActions; every command's value is its row index,
// counted from zero, so none of them equals -1.
constexpr int kSeparator = -1;

// Turns a command into the int those lists hold, so commands and kSeparator can share one
// initializer_list<int>.
constexpr int I(Command c) { return static_cast<int>(c); }

} // namespace

// actions_[i] ends up holding the action for the command whose value is i, which every lookup
// through action() relies on.
CommandTable::CommandTable(QMainWindow* window) : QObject(window), window_(window) {
  for (std::size_t i = 0; i < std::size(kSpecs); ++i) {
    const Spec& spec = kSpecs[i];
    Q_ASSERT(static_cast<std::size_t>(spec.id) == i);
    auto* action = new QAction(QString::fromUtf8(spec.caption), window);
    // Empty strings are skipped, so no empty tool tip or status tip is set.
    if (*spec.hint) action->setToolTip(QString::fromUtf8(spec.hint));
    if (*spec.statusHint) action->setStatusTip(QString::fromUtf8(spec.statusHint));
    QList<QKeySequence> shortcuts;
    // "Ctrl+T;Ctrl+Space" gives two key sequences; SkipEmptyParts turns an empty string into an
    // empty list, so such an action gets no shortcut.
    for (const QString& key : QString::fromUtf8(spec.shortcuts).split(';', Qt::SkipEmptyParts))
      shortcuts << QKeySequence(key);
    action->setShortcuts(shortcuts);
    action->setShortcutContext(Qt::WindowShortcut);
    // In Qt, setChecked does nothing on an action that is not checkable, so kChecked counts only
    // together with kCheckable.
    action->setCheckable(spec.flags & kCheckable);
    action->setChecked(spec.flags & kChecked);
    action->setIcon(CommandIcon(spec.id));
    action->setEnabled(false); // until a handler is bound
    // ShowClipboardByKey is in no menu or toolbar, so this is the only place its Ctrl+F1 is
    // attached.
    window->addAction(action); // shortcuts work whenever the main window is active
    actions_[i] = action;
  }
  // Exactly one tool, one stage and at most one refresh interval are ticked.
  for (const auto& group :
       {std::initializer_list<C>{C::PenTool, C::SelectTool, C::FillTool, C::RectangleTool},
        std::initializer_list<C>{C::SelectStage1, C::SelectStage2, C::SelectStage3, C::SelectStage4},
        std::initializer_list<C>{C::AutoRefreshOff, C::AutoRefreshOften, C::AutoRefreshSometimes,
                                 C::AutoRefreshSeldom}}) {
    // A QActionGroup is exclusive by default; the pen tool and stage 1 rows carry kChecked, so
    // those groups start with one ticked item, while no auto-refresh row does, so none of those
    // starts ticked.
    auto* exclusive = new QActionGroup(this);
    for (const C c : group) exclusive->addAction(action(c));
  }
}

// Enabling uses the state kept by the last Refresh, or a default CommandState before any Refresh;
// binding the same command twice connects a second handler, and both then run on each trigger.
void CommandTable::Bind(Command command, std::function<void()> handler) {
  QAction* a = action(command);
  bound_[static_cast<std::size_t>(command)] = true;
  a->setEnabled(EnabledIn(kSpecs[static_cast<std::size_t>(command)].when, state_));
  // runner_ is read when the action fires, not when it is bound, so SetRunner also covers handlers
  // bound before it was called.
  connect(a, &QAction::triggered, this, [this, handler = std::move(handler)] {
    if (runner_) runner_(handler);
    else handler();
  });
}

// A command that is not bound stays disabled whatever its rule says.
void CommandTable::Refresh(const CommandState& state) {
  state_ = state;
  for (std::size_t i = 0; i < std::size(kSpecs); ++i)
    actions_[i]->setEnabled(bound_[i] && EnabledIn(kSpecs[i].when, state));
}

QMenu* CommandTable::AddMenu(QMenuBar* bar, const char* caption) { return bar->addMenu(QString::fromUtf8(caption)); }

// Each item must be a command value or kSeparator, since any other value is used directly as an
// index into actions_.
void CommandTable::AddActions(QMenu* menu, std::initializer_list<int> items) {
  for (const int item : items) {
    if (item == kSeparator) menu->addSeparator();
    else menu->addAction(actions_[static_cast<std::size_t>(item)]);
  }
}

void CommandTable::AddActions(QToolBar* bar, std::initializer_list<int> items) {
  for (const int item : items) {
    if (item == kSeparator) bar->addSeparator();
    else bar->addAction(actions_[static_cast<std::size_t>(item)]);
  }
}

// Only places actions the constructor made; each call makes new menus and toolbars, so a second
// call would add a second set.
void CommandTable::BuildMenusAndToolbars() {
  QMenuBar* bar = window_->menuBar();

  // The new-document menu gets no parent menu, so the same QMenu can be the File menu's first
  // entry and also the popup of the New toolbar button.
  newDocument_ = new QMenu(QString::fromUtf8("新規作成(&N)"), window_);
  AddActions(newDocument_, {I(C::NewOneStage), I(C::NewFourStage), I(C::NewMapStage)});

  QMenu* file = AddMenu(bar, "ファイル(&F)");
  file->addMenu(newDocument_);
  AddActions(file, {I(C::Open), I(C::Save), I(C::SaveAs), I(C::SaveEncrypted)});
  // The recent files menu is left empty here; recentFilesMenu() hands it out to be filled.
  recentFiles_ = file->addMenu(QString::fromUtf8("最近使ったファイル(&H)"));
  AddActions(file, {I(C::QuickSave), I(C::OpenQuickSave), kSeparator, I(C::MakeHtmlFile), I(C::LoadHtmlFile),
                    kSeparator, I(C::TestPlay), I(C::EndTestPlay), I(C::Play), I(C::CheckStage), kSeparator,
                    I(C::SaveScreenshot), kSeparator, I(C::Exit)});

  QMenu* edit = AddMenu(bar, "編集(&E)");
  AddActions(edit, {I(C::Undo),
                    I(C::Redo),
                    kSeparator,
                    I(C::Cut),
                    I(C::Copy),
                    I(C::Paste),
                    I(C::Delete),
                    I(C::FillSelection),
                    kSeparator,
                    I(C::FlipLeftRight),
                    I(C::FlipUpDown),
                    I(C::FindReplaceTiles),
                    kSeparator,
                    I(C::PenTool),
                    I(C::SelectTool),
                    I(C::FillTool),
                    I(C::RectangleTool),
                    I(C::StampMode),
                    I(C::TransparentStamp),
                    kSeparator,
                    I(C::ScriptConsole)});

  QMenu* view = AddMenu(bar, "表示(&V)");
  AddActions(view, {I(C::Refresh), I(C::ZoomIn), I(C::ZoomOut), I(C::ZoomReset)});
  // The auto-refresh submenu has no row of its own, so its status tip is set here on its menu
  // action.
  QMenu* autoRefresh = view->addMenu(QString::fromUtf8("自動更新 >>"));
  autoRefresh->menuAction()->setStatusTip(QString::fromUtf8("定期的に画面を更新するよう設定します"));
  AddActions(autoRefresh,
             {I(C::AutoRefreshOff), I(C::AutoRefreshOften), I(C::AutoRefreshSometimes), I(C::AutoRefreshSeldom)});
  AddActions(view, {I(C::CoordinateDialog), kSeparator, I(C::ShowClipboard), I(C::ShowToolWindow), I(C::ShowOverview),
                    I(C::ShowMessages), I(C::ShowHistory), I(C::ShowRelatedFiles), I(C::ShowPlayPath), kSeparator,
                    I(C::ReloadPattern), kSeparator, I(C::ShowRemainingCounts), kSeparator, I(C::ShowCpuUsage),
                    kSeparator, I(C::FixToolbars)});

  QMenu* stage = AddMenu(bar, "ステージ(&N)");
  AddActions(stage, {I(C::SelectStage1), I(C::SelectStage2), I(C::SelectStage3), I(C::SelectStage4), I(C::EditWorldMap),
                     kSeparator});
  QMenu* convert = stage->addMenu(QString::fromUtf8("ステージタイプの変更(&S)"));
  AddActions(convert, {I(C::ConvertToOneStage), I(C::ConvertToFourStage), I(C::ConvertToMapStage)});

  // FtpSettings sits in both the FTP and the settings menus; being one action, it has one enabled
  // state in both.
  AddActions(AddMenu(bar, "FT&P"), {I(C::Upload), I(C::FtpSettings)});
  AddActions(AddMenu(bar, "設定(&S)"), {I(C::Options), I(C::FtpSettings)});
  AddActions(AddMenu(bar, "ツール(&T)"), {I(C::ImageConverter)});
  // The links submenu stays empty here and is filled through linksMenu().
  links_ = AddMenu(bar, "リンク(&L)")->addMenu(QString::fromUtf8("Zarno関連リンク"));
  AddActions(AddMenu(bar, "ヘルプ(&H)"), {I(C::Help), I(C::SearchHelp), kSeparator, I(C::OpenSupportPage),
                                          I(C::OpenReadme), kSeparator, I(C::About), I(C::CheckVersion)});

  // The selector bar is added first and with no title, so it stays on the row above the break.
  selectorBar_ = window_->addToolBar(QString());
  // Object names let QMainWindow's saveState and restoreState tell the toolbars apart.
  selectorBar_->setObjectName("selectorBar");

  auto* system = new QToolBar(QString::fromUtf8("システム"), window_);
  system->setObjectName("systemBar");
  // With MenuButtonPopup the button runs New when clicked and opens the new-document menu from its
  // arrow.
  auto* newButton = new QToolButton(system);
  newButton->setDefaultAction(action(C::New));
  newButton->setMenu(newDocument_);
  newButton->setPopupMode(QToolButton::MenuButtonPopup);
  system->addWidget(newButton);
  AddActions(system, {I(C::Open), I(C::Save), kSeparator, I(C::LoadHtmlFile), I(C::MakeHtmlFile), I(C::LoadHtmlFromNet),
                      kSeparator, I(C::Cut), I(C::Copy), I(C::Paste), kSeparator, I(C::Undo), I(C::Redo), kSeparator,
                      I(C::Refresh), kSeparator, I(C::TestPlay), I(C::Play)});

  auto* editBar = new QToolBar(QString::fromUtf8("編集"), window_);
  editBar->setObjectName("editBar");
  AddActions(editBar, {I(C::PenTool), I(C::SelectTool), I(C::FillTool), I(C::RectangleTool), I(C::StampMode),
                       I(C::TransparentStamp), kSeparator, I(C::SpecialSwitch), I(C::GoToStart)});

  auto* bookmarkBar = new QToolBar(QString::fromUtf8("しおり"), window_);
  bookmarkBar->setObjectName("bookmarkBar");
  AddActions(bookmarkBar, {I(C::ShowBookmarks), I(C::AddBookmark)});

  // The break puts the system, edit and bookmark bars on a new row below the selector bar.
  window_->addToolBarBreak();
  for (QToolBar* toolbar : {system, editBar, bookmarkBar}) window_->addToolBar(toolbar);
  // toolbars() returns the bars in this order: system, edit, bookmark.
  toolbars_ = {system, editBar, bookmarkBar};
}

} // namespace zt
