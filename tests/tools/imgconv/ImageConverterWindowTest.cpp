/*
 * Drives the converter window through its methods. OpenPicture reads a file into before() and
 * converts it at once, a failed read keeps the picture already shown, and SaveGif writes the bytes
 * of the current conversion. Setting the transparent colour or toggling its check box converts
 * again. The save button, found by its caption, is disabled before any picture is open and when
 * the conversion gives no result.
 */
#include "tools/imgconv/ImageConverterWindow.h"

#include "ConverterPictures.h"
#include "editor/pattern/PictureTestKit.h"
#include "formats/FileError.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace zt::imgconv {
namespace {

class ImageConverterWindowTest : public ::testing::Test {
 protected:
  ImageConverterWindowTest() {
    // The 400-colour picture gets one pixel of the transparent colour, making the 401 colours that
    // the summary has to report.
    picture.setPixel(0, 0, kDefaultTransparent);
    test::SavePicture(picture, folder.file("tiles.png"), "PNG");
  }
  // Returns nullptr when no caption starts with "GIF"; the tests use the result without checking
  // for that.
  QPushButton* SaveButton() {
    for (QPushButton* button : window.findChildren<QPushButton*>())
      if (button->text().startsWith("GIF")) return button;
    return nullptr;
  }

  test::TempDir folder;
  QImage picture = test::ColourfulPicture(30, 20, 400);
  ImageConverterWindow window;
};

TEST_F(ImageConverterWindowTest, ShowsThePictureBeforeAndAfterAndSavesIt) {
  ASSERT_FALSE(SaveButton()->isEnabled());
  window.OpenPicture(folder.file("tiles.png"));
  EXPECT_EQ(test::FirstDifference(window.before(), picture), "");
  ASSERT_TRUE(window.conversion().result);
  EXPECT_EQ(window.conversion().result->image.size(), picture.size());
  EXPECT_EQ(window.conversion().result->transparent, kDefaultTransparent);
  EXPECT_TRUE(window.summary().contains("30 × 20")) << window.summary().toStdString();
  EXPECT_TRUE(window.summary().contains("401 色")) << window.summary().toStdString();
  EXPECT_TRUE(SaveButton()->isEnabled());

  window.SaveGif(folder.file("tiles.gif"));
  // The file holds exactly the bytes of the conversion shown in the window.
  EXPECT_EQ(folder.Read("tiles.gif"), window.conversion().bytes);
}

TEST_F(ImageConverterWindowTest, TransparentColourChoiceConvertsAgain) {
  window.OpenPicture(folder.file("tiles.png"));
  window.SetTransparent(std::nullopt);
  // Setting no transparent colour also clears the check box.
  EXPECT_FALSE(window.findChild<QCheckBox*>()->isChecked());
  ASSERT_TRUE(window.conversion().result);
  EXPECT_FALSE(window.conversion().result->hasTransparentIndex);

  window.SetTransparent(qRgb(9, 8, 7));
  EXPECT_EQ(window.transparent(), qRgb(9, 8, 7));
  EXPECT_EQ(window.conversion().result->transparent, qRgb(9, 8, 7));

  // The check box alone brings the chosen colour back or takes it away.
  window.findChild<QCheckBox*>()->setChecked(false);
  EXPECT_FALSE(window.conversion().result->hasTransparentIndex);
  window.findChild<QCheckBox*>()->setChecked(true);
  EXPECT_EQ(window.conversion().result->transparent, qRgb(9, 8, 7));
}

TEST_F(ImageConverterWindowTest, AnUnreadablePictureKeepsTheOneShown) {
  window.OpenPicture(folder.file("tiles.png"));
  folder.Write("broken.png", "no picture");
  // The failed open throws, but before() and the conversion still hold tiles.png.
  EXPECT_THROW(window.OpenPicture(folder.file("broken.png")), FileError);
  EXPECT_EQ(test::FirstDifference(window.before(), picture), "");
  EXPECT_TRUE(window.conversion().result);
}

TEST_F(ImageConverterWindowTest, APictureTooWideForAGifCannotBeSaved) {
  test::SavePicture(test::ColourfulPicture(65536, 1, 2), folder.file("wide.png"), "PNG");
  window.OpenPicture(folder.file("wide.png"));
  // The conversion of a 65536-pixel-wide picture has no result; the summary names the 65535 limit,
  // and a save attempt throws without creating a file.
  EXPECT_FALSE(window.conversion().result);
  EXPECT_FALSE(SaveButton()->isEnabled());
  EXPECT_TRUE(window.summary().contains("65535")) << window.summary().toStdString();
  EXPECT_THROW(window.SaveGif(folder.file("wide.gif")), FileError);
  EXPECT_FALSE(folder.Exists("wide.gif"));
}

} // namespace
} // namespace zt::imgconv
