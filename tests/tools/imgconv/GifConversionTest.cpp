/*
 * Tests the way from a picture to a GIF. ConvertToGif gives the GIF bytes and, when the picture
 * can be a GIF, a DecodedPicture whose image, transparent colour and hasTransparentIndex the
 * checks read. ReadPicture loads a picture from disk, and SaveGif writes a conversion to a path.
 * ConvertPictureFile does the whole file-to-file step. Reading and saving report failures as
 * FileError naming the path. A failed save must leave the old file as it was and no other file in
 * the folder.
 */
#include "tools/imgconv/GifConversion.h"

#include "ConverterPictures.h"
#include "editor/pattern/ImageFileType.h"
#include "editor/pattern/PatternLoader.h"
#include "editor/pattern/PictureTestKit.h"
#include "formats/FileError.h"

#include <gtest/gtest.h>

namespace zt::imgconv {
namespace {

using test::ColourfulPicture;

// exact means the output must equal the input pixel for pixel; the other cases only get the
// reduced-colour checks.
struct ConversionCase {
  const char* name;
  QImage picture;
  std::optional<QRgb> transparent;
  bool exact; // every pixel keeps its colour
};

// Converts and checks what the game would see: the size, at most 256
// colours, the transparent index and its colour.
TEST(ConvertToGif, KeepsSizeAndTransparencyAndAtMost256Colours) {
  // ColourfulPicture never produces the default transparent colour, so marking every fourth pixel
  // of row 4 adds a 256th colour, which still fits a palette exactly.
  QImage withTransparentPixels = ColourfulPicture(33, 9, 255);
  for (int x = 0; x < 33; x += 4) withTransparentPixels.setPixel(x, 4, kDefaultTransparent);
  // 256 colours plus the transparent one make 257, so the conversion has to reduce the colours.
  QImage tooManyWithTransparent = ColourfulPicture(40, 40, 256);
  tooManyWithTransparent.setPixel(3, 3, kDefaultTransparent);

  const ConversionCase cases[] = {
      {"one pixel", ColourfulPicture(1, 1, 1), kDefaultTransparent, true},
      {"few colours, odd size", ColourfulPicture(7, 5, 3), kDefaultTransparent, true},
      {"255 colours and the transparent one", withTransparentPixels, kDefaultTransparent, true},
      {"256 colours without transparency", ColourfulPicture(31, 17, 256), std::nullopt, true},
      {"256 colours and the transparent one", tooManyWithTransparent, kDefaultTransparent, false},
      {"257 colours without transparency", ColourfulPicture(257, 3, 257), std::nullopt, false},
      {"thousands of colours, other transparent", ColourfulPicture(101, 59, 5959), qRgb(1, 2, 3), false},
  };
  for (const ConversionCase& c : cases) {
    SCOPED_TRACE(c.name);
    const GifConversion conversion = ConvertToGif(c.picture, c.transparent);
    ASSERT_TRUE(conversion.result);
    const DecodedPicture& gif = *conversion.result;
    EXPECT_EQ(DetectImageFileTypeOfBytes(conversion.bytes), ImageFileType::Gif);
    EXPECT_EQ(gif.image.size(), c.picture.size());
    EXPECT_LE(CountColours(gif.image), 256);
    EXPECT_EQ(gif.hasTransparentIndex, c.transparent.has_value());
    if (c.transparent) {
      EXPECT_EQ(gif.transparent, *c.transparent);
    }
    if (c.exact) {
      EXPECT_EQ(test::FirstDifference(gif.image, c.picture), "");
      continue;
    }
    // Reduced: still as many colours as the palette holds, and the pixels of
    // the transparent colour, and only they, keep it.
    EXPECT_GE(CountColours(gif.image), c.transparent ? 200 : 250);
    if (!c.transparent) continue;
    for (int y = 0; y < c.picture.height(); ++y) {
      for (int x = 0; x < c.picture.width(); ++x) {
        // The input and output must agree on whether each pixel is the transparent colour; ASSERT
        // stops the case at the first pixel that differs.
        ASSERT_EQ(c.picture.pixel(x, y) == *c.transparent, gif.image.pixel(x, y) == *c.transparent) << x << "," << y;
      }
    }
  }
}

// Alpha 0 and alpha 100 both become the key colour, while alpha 200 keeps its colour, so the cut
// lies between 100 and 200.
TEST(ConvertToGif, SeeThroughPixelsBecomeTheTransparentColour) {
  QImage picture(4, 2, QImage::Format_ARGB32);
  picture.fill(qRgba(10, 20, 30, 255));
  picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
  picture.setPixel(1, 0, qRgba(90, 80, 70, 100)); // mostly see-through
  picture.setPixel(2, 0, qRgba(90, 80, 70, 200)); // mostly solid

  const GifConversion keyed = ConvertToGif(picture, kDefaultTransparent);
  ASSERT_TRUE(keyed.result);
  EXPECT_EQ(keyed.result->image.pixel(0, 0), kDefaultTransparent);
  EXPECT_EQ(keyed.result->image.pixel(1, 0), kDefaultTransparent);
  EXPECT_EQ(keyed.result->image.pixel(2, 0), qRgb(90, 80, 70));
  EXPECT_EQ(keyed.result->image.pixel(3, 1), qRgb(10, 20, 30));

  // Without a transparent colour the alpha channel is simply dropped.
  const GifConversion plain = ConvertToGif(picture, std::nullopt);
  ASSERT_TRUE(plain.result);
  EXPECT_EQ(plain.result->image.pixel(2, 0), qRgb(90, 80, 70));
  EXPECT_NE(plain.result->image.pixel(0, 0), kDefaultTransparent);
  EXPECT_FALSE(plain.result->hasTransparentIndex);
}

TEST(ReadPicture, ReadsTheFormatsQtReads) {
  test::TempDir folder;
  const QImage picture = ColourfulPicture(13, 11, 40);
  // Only the size is compared, because JPEG loses detail; the GIF and PNG below are compared pixel
  // by pixel.
  for (const char* format : {"PNG", "BMP", "JPEG"}) {
    SCOPED_TRACE(format);
    const std::string path = folder.file(std::string("picture.") + format);
    test::SavePicture(picture, path, format);
    EXPECT_EQ(ReadPicture(path).size(), picture.size());
  }
  // Qt reads GIFs but does not write them.
  ASSERT_TRUE(EncodeGif(folder.file("picture.gif"), picture, std::nullopt));
  EXPECT_EQ(test::FirstDifference(ReadPicture(folder.file("picture.gif")), picture), "");
  test::SavePicture(picture, folder.file("exact.png"), "PNG");
  EXPECT_EQ(test::FirstDifference(ReadPicture(folder.file("exact.png")), picture), "");
}

TEST(ReadPicture, UnreadableFilesGiveAMessageNamingThem) {
  test::TempDir folder;
  folder.Write("garbage.png", "not a picture at all");
  folder.Write("empty.gif", "");
  QImage whole = ColourfulPicture(20, 20, 20);
  test::SavePicture(whole, folder.file("whole.png"), "PNG");
  folder.Write("cut.png", folder.Read("whole.png").substr(0, 30));
  // The inputs are a missing file, a file that is not a picture, an empty file and a PNG cut to
  // its first 30 bytes; each must throw a FileError whose text names the path.
  for (const std::string name : {"missing.png", "garbage.png", "empty.gif", "cut.png"}) {
    SCOPED_TRACE(name);
    try {
      ReadPicture(folder.file(name));
      ADD_FAILURE() << "read without error";
    } catch (const FileError& error) {
      EXPECT_NE(std::string(error.what()).find(folder.file(name)), std::string::npos) << error.what();
    }
  }
}

TEST(SaveGif, ReplacesTheTargetWholeAndLeavesNoTemporaryFile) {
  test::TempDir folder;
  folder.Write("out.gif", "old contents");
  const QImage picture = ColourfulPicture(9, 7, 30);
  // The old text is replaced, and the 30-colour picture comes back exactly from the file that was
  // written.
  SaveGif(folder.file("out.gif"), ConvertToGif(picture, kDefaultTransparent));
  const auto written = DecodeGifBytes(folder.Read("out.gif"));
  ASSERT_TRUE(written);
  EXPECT_EQ(test::FirstDifference(written->image, picture), "");
  // Only out.gif is left in the folder, so no temporary file stayed after the save.
  EXPECT_EQ(test::FileNames(folder), std::vector<std::string>{"out.gif"});
}

TEST(SaveGif, AFailedWriteLeavesTheExistingFileAsItWas) {
  test::TempDir folder;
  test::WriteReadOnly(folder, "locked.gif", "old contents");
  folder.Write("out.gif", "old contents");
  std::filesystem::create_directory(folder.file("folder.gif"));
  struct FailingCase {
    const char* name;
    std::string target;
    QImage picture;
  };
  const FailingCase cases[] = {
      {"read-only file", "locked.gif", ColourfulPicture(5, 5, 5)},
      {"a folder of that name", "folder.gif", ColourfulPicture(5, 5, 5)},
      {"wider than a GIF can be", "out.gif", ColourfulPicture(65536, 1, 3)},
      {"folder missing", "missing/out.gif", ColourfulPicture(5, 5, 5)},
  };
  for (const FailingCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string target = folder.file(c.target);
    EXPECT_THROW(SaveGif(target, ConvertToGif(c.picture, kDefaultTransparent)), FileError);
  }
  // After all four failures, both old files are unchanged, the folder is still a folder, and no
  // new name has appeared.
  EXPECT_EQ(folder.Read("locked.gif"), "old contents");
  EXPECT_EQ(folder.Read("out.gif"), "old contents");
  EXPECT_TRUE(std::filesystem::is_directory(folder.file("folder.gif")));
  EXPECT_EQ(test::FileNames(folder), (std::vector<std::string>{"folder.gif", "locked.gif", "out.gif"}));
}

TEST(ConvertPictureFile, APngBecomesAPatternThePatternLoaderTakes) {
  test::TempDir folder;
  // A pattern-sized picture of many colours on the pattern's transparent ground.
  QImage picture = ColourfulPicture(PatternImage::kWidth, PatternImage::kHeight, 200);
  // The top-left 64 × 32 pixels become the transparent colour, so the picture has 201 colours and
  // converts exactly.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) picture.setPixel(x, y, kDefaultTransparent);
  test::SavePicture(picture, folder.file("pattern.png"), "PNG");

  ConvertPictureFile(folder.file("pattern.png"), folder.file("pattern.gif"), kDefaultTransparent);
  PatternImage pattern;
  EXPECT_TRUE(LoadPatternPicture(pattern, folder.file("pattern.gif"), true).loaded);
  EXPECT_EQ(pattern.transparentColour(), kDefaultTransparent);
  // The loaded pattern matches the source pixel for pixel.
  EXPECT_EQ(test::FirstDifference(pattern.raw(), picture), "");
}

} // namespace
} // namespace zt::imgconv
