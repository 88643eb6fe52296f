// The bookmark panel: adding through the name popup, selecting, going,
// deleting, the panel menu and refilling from the document.

#include "WindowsTestSupport.h"

#include "document/Cp932Codec.h"
#include "editor/map/MapView.h"
#include "editor/windows/BookmarkNamePopup.h"
#include "editor/windows/BookmarkWindow.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

namespace zt {
namespace {

// Members are built in declaration order. The fixture comes before the reference that reads its
// document, and the panel comes last because it takes the document, page, dialogs, add action and
// window. The constructor docks the panel on the right, which the toggle test checks it keeps.
class BookmarkWindowTest : public ::testing::Test {
 protected:
  BookmarkWindowTest() { window.addDockWidget(Qt::RightDockWidgetArea, &panel); }

  // Adds a bookmark of the view at (x, y) on a stage, through the popup.
  void AddAt(int x, int y, int stage, const QString& name) {
    // The stage and scroll position are set before the popup opens and the add button is clicked,
    // so the bookmark stores the position and stage chosen here.
    doc.currentStage = stage;
    fixture.page.ScrollTo(x, y);
    panel.AskForBookmark(QPoint(300, 200));
    panel.namePopup().nameEdit().setText(name);
    panel.namePopup().addButton().click();
  }
  // Sets the list's current row and calls SelectEntry for that row, as a user's selection would.
  void Select(int row) {
    panel.list().setCurrentRow(row);
    panel.SelectEntry(row);
  }
  // Reads the list's texts in row order, converted to UTF-8 strings, for comparison with plain
  // literals.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int row = 0; row < panel.list().count(); ++row) names.push_back(panel.list().item(row)->text().toStdString());
    return names;
  }
  // Opens the panel menu's enabling and closes it again.
  bool DeleteEnabledOnOpening() {
    QMenu& menu = panel.menu();
    // Emitting aboutToShow lets the panel recompute its actions' enabled states. Index 2 is the
    // delete item, as ThePanelAndItsMenu checks.
    emit menu.aboutToShow();
    return menu.actions().at(2)->isEnabled();
  }

  test::PageFixture fixture;
  StageDocument& doc = fixture.doc;
  test::ScriptedDialogs dialogs;
  QMainWindow window;
  // The panel puts this same action into its menu as the second item, instead of building its own.
  QAction addAction{QString::fromUtf8("現在の場所をしおりに追加")};
  BookmarkWindow panel{doc, fixture.page, dialogs, addAction, &window};
};

TEST_F(BookmarkWindowTest, ThePanelAndItsMenu) {
  EXPECT_EQ(panel.windowTitle(), QString::fromUtf8("移動"));
  EXPECT_EQ(panel.objectName(), "Sioriwin");
  EXPECT_EQ(panel.list().objectName(), "ListBox1");
  EXPECT_EQ(panel.list().toolTip(), QString::fromUtf8("ダブルクリックで記憶した場所にすぐ移動出来ます。"));
  const QList<QAction*> items = panel.menu().actions();
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0]->text(), QString::fromUtf8("移動(&G)"));
  EXPECT_EQ(items[1], &addAction);
  EXPECT_EQ(items[2]->text(), QString::fromUtf8("削除(&D)"));
  BookmarkNamePopup& popup = panel.namePopup();
  EXPECT_EQ(popup.nameEdit().objectName(), "Edit32");
  EXPECT_EQ(popup.nameEdit().toolTip(), QString::fromUtf8("しおりの名前"));
  EXPECT_EQ(popup.nameEdit().text(), QString::fromUtf8("しおり1"));
  EXPECT_EQ(popup.addButton().objectName(), "Button11");
  EXPECT_EQ(popup.addButton().text(), QString::fromUtf8("追加(&O)"));
}

// Asked at (300, 200), the popup's top-left is at (270, 188), 30 pixels left of the pointer and 12
// above it. After one bookmark is added, the default name's number goes from 1 to 2.
TEST_F(BookmarkWindowTest, TheNamePopupOpensBesideThePointerWithTheNextNumber) {
  panel.AskForBookmark(QPoint(300, 200));
  BookmarkNamePopup& popup = panel.namePopup();
  EXPECT_TRUE(popup.isVisible());
  EXPECT_EQ(popup.geometry().topLeft(), QPoint(270, 188)) << popup.pos().x() << "," << popup.frameGeometry().x();
  EXPECT_EQ(popup.nameEdit().text(), QString::fromUtf8("しおり1"));
  popup.addButton().click();
  EXPECT_FALSE(popup.isVisible());
  panel.AskForBookmark(QPoint(300, 200));
  EXPECT_EQ(popup.nameEdit().text(), QString::fromUtf8("しおり2"));
}

// The document stores each bookmark as a Shift-JIS line of name, x, y and zero-based stage. The
// status line shows the stage as one-based, so stage 2 is shown as 3.
TEST_F(BookmarkWindowTest, AddingStoresTheViewPositionAndStage) {
  AddAt(120, 5, 2, QString::fromUtf8("城"));
  EXPECT_EQ(doc.bookmarks, std::vector<std::string>{Sjis("城,120,5,2")});
  EXPECT_EQ(Names(), std::vector<std::string>{"城"});
  EXPECT_EQ(dialogs.log, std::vector<std::string>{"added : 城(120,5)"});
  EXPECT_TRUE(doc.modified()) << "the bookmarks are saved with the project";

  Select(0);
  ASSERT_FALSE(dialogs.statuses.empty());
  EXPECT_EQ(dialogs.statuses.back(), "城(120,5) ステージ3");
}

TEST_F(BookmarkWindowTest, ACommaInANameBecomesAFullWidthComma) {
  // Replacing the comma keeps the stored line at exactly four comma-separated fields, so
  // Bookmark::FromLine still reads x = 7 and y = 1.
  AddAt(7, 1, 0, "a,b");
  ASSERT_EQ(doc.bookmarks.size(), 1u);
  const std::optional<Bookmark> mark = Bookmark::FromLine(doc.bookmarks[0]);
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->name, Sjis("a，b"));
  EXPECT_EQ(mark->x, 7);
  EXPECT_EQ(mark->y, 1);
  EXPECT_EQ(Names(), std::vector<std::string>{"a，b"});
}

TEST_F(BookmarkWindowTest, GoingSwitchesTheDrawnStageAndTheScrollBars) {
  doc.currentStage = 1;
  // Block 27 goes on stage index 1, two cells right of and one cell below the bookmark at (30, 4).
  // With 32-pixel cells, its pixel (5, 5) lands at (69, 37) of the back buffer. The expected
  // colour is taken from the block's pattern cell at y = 64.
  doc.SetCell(32, 5, 27);
  AddAt(30, 4, 1, "two");
  AddAt(0, 0, 0, "one");
  // The spy counts the wentToBookmark signals, one per successful go.
  QSignalSpy went(&panel, &BookmarkWindow::wentToBookmark);

  // New bookmarks are appended, so row 0 is "two", which was added first.
  Select(0);
  panel.GoToSelected();
  EXPECT_EQ(doc.currentStage, 1);
  EXPECT_EQ(fixture.Origin(), QPoint(30, 4));
  EXPECT_EQ(dialogs.statuses.back(), "two");
  EXPECT_EQ(went.count(), 1);
  // Stage 2's block at (32, 5) is drawn in the view's cell (2, 1).
  EXPECT_EQ(fixture.page.view().backBuffer().pixel(2 * 32 + 5, 32 + 5), test::PatternColourAt(5, 64 + 5));
}

TEST_F(BookmarkWindowTest, ADoubleClickGoesAndNothingHappensWithoutASelection) {
  AddAt(50, 3, 1, "far");
  doc.currentStage = 0;
  fixture.page.ScrollTo(0, 0);
  // With no row selected, GoToSelected leaves the origin where it was.
  panel.list().clearSelection();
  panel.GoToSelected();
  EXPECT_EQ(fixture.Origin(), QPoint(0, 0));

  Select(0);
  // The double-click signal reaches the same going path as GoToSelected.
  emit panel.list().itemDoubleClicked(panel.list().item(0));
  EXPECT_EQ(fixture.Origin(), QPoint(50, 3));
  EXPECT_EQ(doc.currentStage, 1);
}

TEST_F(BookmarkWindowTest, AnEntryNamingAStageTheDocumentCannotHoldIsNotGoneTo) {
  // The line is listed after refilling, but stage 7 is past the document's stages, so going to it
  // changes neither the stage nor the view.
  doc.bookmarks = {"bad,10,2,7"};
  panel.ReloadFromDocument();
  Select(0);
  panel.GoToSelected();
  EXPECT_EQ(doc.currentStage, 0);
  EXPECT_EQ(fixture.Origin(), QPoint(0, 0));
}

// Delete is enabled only while a row is selected. Deleting the last row clears the selection
// again.
TEST_F(BookmarkWindowTest, DeletingTheOnlyBookmarkEmptiesBothListsAndDisablesDelete) {
  AddAt(3, 3, 0, "only");
  EXPECT_FALSE(DeleteEnabledOnOpening()) << "nothing selected yet";
  Select(0);
  EXPECT_TRUE(DeleteEnabledOnOpening());
  panel.DeleteSelected();
  EXPECT_TRUE(doc.bookmarks.empty());
  EXPECT_EQ(panel.list().count(), 0);
  EXPECT_FALSE(DeleteEnabledOnOpening());
}

TEST_F(BookmarkWindowTest, DeletingKeepsTheListsInStep) {
  AddAt(1, 1, 0, "a");
  AddAt(2, 2, 0, "b");
  AddAt(3, 3, 0, "c");
  Select(1);
  panel.DeleteSelected();
  // Deleting row 1 removes the same entry from both the document's lines and the list, so row
  // indices keep matching after the removal.
  EXPECT_EQ(doc.bookmarks, (std::vector<std::string>{"a,1,1,0", "c,3,3,0"}));
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "c"}));
}

TEST_F(BookmarkWindowTest, DeletingMarksTheDocumentModifiedGoingAndRefillingDoNot) {
  AddAt(1, 1, 0, "a");
  doc.SetModified(false);
  Select(0);
  panel.GoToSelected();
  panel.ReloadFromDocument();
  EXPECT_FALSE(doc.modified()) << "went there and refilled";
  Select(0);
  panel.DeleteSelected();
  EXPECT_TRUE(doc.modified()) << "deleted";
  doc.SetModified(false);
  // The earlier delete cleared the selection, so this call changes nothing and leaves the document
  // unmodified.
  panel.DeleteSelected(); // nothing is selected any more
  EXPECT_FALSE(doc.modified());
}

// Bookmarks are saved with the project: each addition and deletion is a
// step of the history, and the list follows undo and redo.
TEST_F(BookmarkWindowTest, AddingAndDeletingAreStepsThatUndoAndRedo) {
  DocumentEditor& editor = fixture.editor;
  // Two additions and one deletion make three history steps.
  AddAt(1, 1, 0, "a");
  AddAt(2, 2, 1, "b");
  Select(0);
  panel.DeleteSelected();
  // These are the expected names before each undo: after the deletion, after undoing it, after
  // undoing the second addition, and after undoing the first.
  const std::vector<std::string> names[] = {{"b"}, {"a", "b"}, {"a"}, {}};
  ASSERT_EQ(editor.history().steps().size(), 3u);
  EXPECT_EQ(editor.history().steps()[0].name, "しおりの追加");
  EXPECT_EQ(editor.history().steps()[2].name, "しおりの削除");
  for (const auto& expected : names) {
    EXPECT_EQ(Names(), expected);
    EXPECT_EQ(doc.bookmarks.size(), expected.size());
    editor.Undo();
  }
  EXPECT_FALSE(doc.modified()) << "every step undone";
  // Redo reapplies only the first addition, so only "a" is back.
  editor.Redo();
  EXPECT_EQ(Names(), (std::vector<std::string>{"a"}));
  EXPECT_TRUE(doc.modified());
}

TEST_F(BookmarkWindowTest, RefillingShowsTheNamesOfTheDocumentsLines) {
  AddAt(1, 1, 0, "old");
  // Refilling replaces the list with the document's lines. A line that does not parse is listed
  // whole as its name, and going to it leaves the view unchanged.
  doc.bookmarks = {Sjis("入口,0,0,0"), "broken line", Sjis("奥,170,20,3")};
  panel.ReloadFromDocument();
  EXPECT_EQ(Names(), (std::vector<std::string>{"入口", "broken line", "奥"}));
  fixture.page.ScrollTo(5, 5);
  Select(1);
  panel.GoToSelected();
  EXPECT_EQ(fixture.Origin(), QPoint(5, 5)) << "a line without numbers goes nowhere";
  Select(2);
  panel.GoToSelected();
  EXPECT_EQ(fixture.Origin(), QPoint(170, 20));
  EXPECT_EQ(doc.currentStage, 3);
}

TEST_F(BookmarkWindowTest, TheToggleHidesAndShowsThePanelWhereItWasDocked) {
  window.show();
  ASSERT_TRUE(panel.isVisible());
  // Toggling hides and re-shows the dock widget without undocking it, so it stays in the right
  // dock area.
  panel.Toggle();
  EXPECT_FALSE(panel.isVisible());
  panel.Toggle();
  EXPECT_TRUE(panel.isVisible());
  EXPECT_EQ(window.dockWidgetArea(&panel), Qt::RightDockWidgetArea);
}

} // namespace
} // namespace zt
