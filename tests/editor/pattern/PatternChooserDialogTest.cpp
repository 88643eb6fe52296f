/*
 * Drives a PatternChooserDialog through its child widgets, found by object name, with a temporary
 * folder of pictures and ScriptedDialogs recording notices. The fixture fills the folder with GIF
 * and BMP files in mixed-case names, plus decoys, a broken file and a directory, then points the
 * dialog at it and refreshes the list. Tests check the listing, the initial selection, the preview
 * labels and their colours, notices and OK enabling. They also check what ChoosePattern returns
 * when run with actions queued on a zero timer.
 */
#include "editor/pattern/PatternChooserDialog.h"

#include "editor/pattern/GifCodec.h"
#include "editor/pattern/PatternPreview.h"

#include "PictureTestKit.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace zt {
namespace {

// The single QApplication is built on first call and shared by all tests. argc and argv are static
// because Qt needs them to outlive the application.
QApplication& App() {
  static int argc = 1;
  static char name[] = "pattern-chooser-test";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

class PatternChooserTest : public ::testing::Test {
 protected:
  PatternChooserTest() {
    // The listing test shows which names count: a, b, c, d, g and h appear. e.Gif, f.gif.txt and
    // the directory i.gif do not.
    EXPECT_TRUE(EncodeGif(folder.file("a.gif"), test::BandedPicture(320, 800, 8), qRgb(0, 0, 0)));
    test::SaveBmp(test::BandedPicture(160, 400, 4), folder.file("b.BMP"));
    EXPECT_TRUE(EncodeGif(folder.file("c.GIF"), test::BandedPicture(320, 800, 2), qRgb(0, 0, 0)));
    test::SaveBmp(test::BandedPicture(320, 800, 3), folder.file("d.bmp"));
    folder.Write("e.Gif", folder.Read("a.gif"));
    folder.Write("f.gif.txt", folder.Read("a.gif"));
    folder.Write("g.gif", "GIF89a broken");
    // A PNG signature under a .bmp name is listed but is not decoded as either type.
    folder.Write("h.bmp", "\x89PNG\r\n\x1a\n");
    std::filesystem::create_directory(folder.file("i.gif"));
    dialog.SetImageFolder(folder.dir());
    dialog.RefreshPatternList();
  }

  QListWidget* list() { return dialog.findChild<QListWidget*>("PatternList"); }
  QPushButton* ok() { return dialog.findChild<QPushButton*>("OKButton"); }
  QLabel* label(const char* name) { return dialog.findChild<QLabel*>(name); }
  // In these tests a 160 x 400 picture turns the width and height labels red, and a 320 x 800 one
  // does not.
  bool IsRed(const char* name) { return label(name)->palette().color(QPalette::WindowText) == QColor(Qt::red); }
  // What a mouse click on the entry does: it becomes current, then is clicked.
  void Click(const QString& name) {
    const auto items = list()->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << name.toStdString();
    // The current item is set before itemClicked is emitted, the same order as a real mouse click.
    list()->setCurrentItem(items[0]);
    emit list()->itemClicked(items[0]);
  }

  // Members are built in declaration order, so the application, folder and ScriptedDialogs all
  // exist before `dialog` takes `dialogs`.
  QApplication& app = App(); // before any widget
  test::TempDir folder;
  test::ScriptedDialogs dialogs;
  PatternChooserDialog dialog{dialogs};
};

TEST_F(PatternChooserTest, ListsOnlyFilesWithTheFourExtensions) {
  QStringList names;
  for (int row = 0; row < list()->count(); ++row) names << list()->item(row)->text();
  // Sorted by name; entries whose type cannot be shown, g.gif and h.bmp, are still offered.
  EXPECT_EQ(names, QStringList({"a.gif", "b.BMP", "c.GIF", "d.bmp", "g.gif", "h.bmp"}));
}

// The list starts on the preferred picture, or on the first without one,
// previewed and ready to be confirmed.
TEST_F(PatternChooserTest, TheListStartsOnThePreferredEntryPreviewedWithOkEnabled) {
  struct Case {
    std::string preferred;
    int row;
    QString fileName;
  } cases[] = {{"", 0, "FileName a.gif"},
               {"d.bmp", 3, "FileName d.bmp"},
               {"D.BMP", 0, "FileName a.gif"}, // names are compared exactly
               {"gone.gif", 0, "FileName a.gif"}};
  for (const Case& c : cases) {
    // Each refresh rebuilds the list and applies the case's preferred name.
    dialog.RefreshPatternList(c.preferred);
    EXPECT_EQ(list()->currentRow(), c.row) << c.preferred;
    EXPECT_TRUE(list()->item(c.row)->isSelected()) << c.preferred;
    EXPECT_EQ(label("FileName")->text(), c.fileName) << c.preferred;
    EXPECT_EQ(dialog.findChild<PatternPreview*>("Preview")->shown().isNull(), false) << c.preferred;
    EXPECT_TRUE(ok()->isEnabled()) << c.preferred;
  }
}

TEST_F(PatternChooserTest, PreviewFillsTheInformationAndEnablesOk) {
  Click("b.BMP");
  EXPECT_EQ(label("FileName")->text(), "FileName b.BMP");
  EXPECT_EQ(label("FileType")->text(), "FileType BMP");
  EXPECT_EQ(label("Widths")->text(), "Width 160px");
  EXPECT_EQ(label("Heights")->text(), "Height 400px");
  const auto size = std::filesystem::file_size(folder.file("b.BMP"));
  EXPECT_EQ(label("FileSize")->text(), QString("FileSize %1Bytes").arg(size));
  EXPECT_EQ(label("DataSize")->text(), "DataSize 192000Bytes"); // 160 x 3 bytes x 400 rows
  EXPECT_TRUE(IsRed("Widths"));
  EXPECT_TRUE(IsRed("Heights"));
  EXPECT_TRUE(ok()->isEnabled());
  // The preview is 0.4 of the picture: 160 x 400 gives 64 x 160, and 320 x 800 below gives 128 x
  // 320.
  EXPECT_EQ(dialog.findChild<PatternPreview*>("Preview")->shown().size(), QSize(64, 160));

  Click("c.GIF");
  EXPECT_EQ(label("FileType")->text(), "FileType GIF");
  EXPECT_EQ(label("Widths")->text(), "Width 320px");
  EXPECT_EQ(label("Heights")->text(), "Height 800px");
  // 320 x 800 = 256000, one byte a pixel for this GIF.
  EXPECT_EQ(label("DataSize")->text(), "DataSize 256000Bytes");
  EXPECT_FALSE(IsRed("Widths"));
  EXPECT_FALSE(IsRed("Heights"));
  EXPECT_EQ(dialog.findChild<PatternPreview*>("Preview")->shown().size(), QSize(128, 320));
  EXPECT_TRUE(dialogs.notices.empty());
}

TEST_F(PatternChooserTest, ClickOnTheAlreadySelectedFirstEntryPreviewsIt) {
  Click("a.gif");
  EXPECT_EQ(label("FileName")->text(), "FileName a.gif");
  EXPECT_TRUE(ok()->isEnabled());
}

TEST_F(PatternChooserTest, MovingTheSelectionPreviewsTheNewEntry) {
  // Moving the current row alone, with no click, previews the new entry.
  list()->setCurrentRow(3);
  EXPECT_EQ(label("FileName")->text(), "FileName d.bmp");
  EXPECT_TRUE(ok()->isEnabled());
}

// A selected entry can always be confirmed, also when its preview failed.
TEST_F(PatternChooserTest, UndecodableFileIsReportedAndStaysSelectable) {
  // a.gif is previewed first, so the later checks show its information being cleared. Width shows
  // no value afterwards.
  Click("a.gif");
  Click("g.gif");
  EXPECT_EQ(dialogs.notices, std::vector<std::string>{"表示できませんでした"});
  EXPECT_TRUE(ok()->isEnabled());
  EXPECT_EQ(label("FileName")->text(), "FileName g.gif");
  EXPECT_EQ(label("Widths")->text(), "Width");
  EXPECT_TRUE(dialog.findChild<PatternPreview*>("Preview")->shown().isNull());
}

TEST_F(PatternChooserTest, FileOfAnotherTypeIsNotPreviewed) {
  Click("a.gif");
  Click("h.bmp");
  EXPECT_TRUE(dialogs.notices.empty());
  EXPECT_TRUE(ok()->isEnabled());
  EXPECT_EQ(label("FileType")->text(), "FileType");
  EXPECT_TRUE(dialog.findChild<PatternPreview*>("Preview")->shown().isNull());
}

// Runs `act` once the dialog is showing; the dialog's answer.
std::optional<std::string> ChooseWhileShowing(PatternChooserDialog& dialog, const std::string& folder,
                                              std::function<void()> act, const std::string& preferred = {}) {
  // The zero timer fires only once ChoosePattern's own event loop runs, so `act` works on the
  // dialog while it is showing.
  QTimer::singleShot(0, &dialog, std::move(act));
  return dialog.ChoosePattern(folder, preferred);
}

TEST_F(PatternChooserTest, OkReturnsThePreviewedFile) {
  const auto chosen = ChooseWhileShowing(dialog, folder.dir(), [this] {
    Click("d.bmp");
    ok()->click();
  });
  // The answer is the folder string with the entry name appended directly.
  EXPECT_EQ(chosen, folder.dir() + "d.bmp");
}

TEST_F(PatternChooserTest, LeavingWithoutChoosingReturnsNothing) {
  const std::function<void(PatternChooserDialog&)> ways[] = {
      [](PatternChooserDialog& d) { d.findChild<QPushButton*>("CancelButton")->click(); },
      [](PatternChooserDialog& d) { d.close(); },
      [](PatternChooserDialog& d) { d.reject(); },
  };
  for (const auto& leave : ways) {
    // `leave` is captured by reference and runs after the click, once for each way of closing.
    const auto chosen = ChooseWhileShowing(dialog, folder.dir(), [&] {
      Click("a.gif");
      leave(dialog);
    });
    EXPECT_EQ(chosen, std::nullopt);
  }
}

TEST_F(PatternChooserTest, OkAtOnceTakesThePreferredFile) {
  const auto chosen = ChooseWhileShowing(
      dialog, folder.dir(), [this] { ok()->click(); }, "c.GIF");
  EXPECT_EQ(chosen, folder.dir() + "c.GIF");
}

TEST_F(PatternChooserTest, EachOpeningStartsWithAFreshList) {
  // The earlier selection of d.bmp must not survive. With no preferred name, reopening selects the
  // new first entry, 0.gif.
  Click("d.bmp");
  folder.Write("0.gif", folder.Read("a.gif"));
  QString firstEntry, chosenEntry;
  ChooseWhileShowing(dialog, folder.dir(), [&] {
    firstEntry = list()->item(0)->text();
    chosenEntry = list()->currentItem()->text();
    dialog.reject();
  });
  EXPECT_EQ(firstEntry, "0.gif");
  EXPECT_EQ(chosenEntry, "0.gif");
}

TEST_F(PatternChooserTest, EmptyOrMissingFolderOffersNothing) {
  for (const std::string& path : {folder.file("empty") + "/", folder.file("absent") + "/"}) {
    // "empty" exists but holds nothing, and "absent" is never created. Both leave an empty list,
    // an empty SelectedPath and OK disabled.
    std::filesystem::create_directory(folder.file("empty"));
    dialog.SetImageFolder(path);
    dialog.RefreshPatternList();
    EXPECT_EQ(list()->count(), 0);
    EXPECT_EQ(dialog.SelectedPath(), "");
    EXPECT_FALSE(ok()->isEnabled());
  }
}

} // namespace
} // namespace zt
