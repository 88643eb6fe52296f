#include "editor/pattern/BmpCodec.h"
#include "editor/pattern/ImageFileType.h"

#include "PictureTestKit.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

TEST(BmpDecoder, DecodesTrueColourAndPalettePicturesExactly) {
  test::TempDir folder;
  const QImage picture = test::BandedPicture(3, 5, 5); // odd width: rows are padded
  struct Case {
    const char* name;
    QImage image;
    std::int64_t dataSize;
  };
  const Case cases[] = {
      {"true colour", picture, 12 * 5},                                     // 9 bytes a row, padded to 12
      {"palette", picture.convertToFormat(QImage::Format_Indexed8), 4 * 5}, // 3 bytes a row, padded to 4
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::SaveBmp(c.image, folder.file("p.bmp"));
    const auto decoded = DecodeBmp(folder.file("p.bmp"));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->type, ImageFileType::Bmp);
    EXPECT_EQ(decoded->image.format(), QImage::Format_RGB32);
    EXPECT_EQ(test::FirstDifference(decoded->image, picture), "");
    EXPECT_EQ(decoded->dataSize, c.dataSize);
  }
}

TEST(BmpDecoder, RefusesWhatIsNoBmp) {
  EXPECT_FALSE(DecodeBmpBytes(""));
  EXPECT_FALSE(DecodeBmpBytes("BM"));
  EXPECT_FALSE(DecodeBmpBytes(std::string("BM") + std::string(60, '\xff')));
  EXPECT_FALSE(DecodeBmp("/nonexistent/pattern.bmp"));
}

// A header claiming more pixel rows than the file holds is refused before
// memory is taken for them (a 61-byte file once asked for 600 MB).
TEST(BmpDecoder, RefusesPixelRowsTheFileDoesNotHold) {
  test::TempDir folder;
  test::SaveBmp(test::BandedPicture(12, 7, 5), folder.file("p.bmp"));
  const std::string whole = folder.Read("p.bmp");
  ASSERT_TRUE(DecodeBmpBytes(whole));

  std::string tall = whole;
  tall[24] = '\x01'; // height 7 + 65536 rows
  std::string wide = whole;
  wide[20] = '\x0c'; // width 12 + 786432 columns
  // A 36-byte file found by fuzzing: 53,366 bits a pixel at 1,179,207,436 x 6,371,640.
  const std::string huge("BMZ\0\0\0\0\0\0\0>\0$\0(\0\0\0\x0cGIF89a\0\x01\0v\xd0\xbe\xbe\xde\xf0\xbe\xbe", 36);
  // Another: a width of 3,495,578,946 columns, negative as a signed number.
  const std::string negative("BMZ\0\0\0\0\0\0\0>\0$\0(\0\0\0BMZ\xd0\xbe\xbe"
                             "a\0\x01\0v\xd0\xbe\xbe\xde\xf0\xbe\xbe",
                             36);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {{"tall", tall},
               {"wide", wide},
               {"last row cut", whole.substr(0, whole.size() - 1)},
               {"size past 64 bits", huge},
               {"width past 2^31", negative}};
  for (const auto& c : cases) EXPECT_FALSE(DecodeBmpBytes(c.bytes)) << c.name;
}

TEST(ImageFileType, IsTakenFromTheFirstBytes) {
  const struct {
    std::string bytes;
    ImageFileType type;
  } cases[] = {
      {"GIF87a....", ImageFileType::Gif}, {"GIF89a....", ImageFileType::Gif},    {"GIF88a....", ImageFileType::Other},
      {"BM......", ImageFileType::Bmp},   {"\x89PNG\r\n", ImageFileType::Other}, {"B", ImageFileType::Other},
      {"", ImageFileType::Other},
  };
  for (const auto& c : cases) EXPECT_EQ(DetectImageFileTypeOfBytes(c.bytes), c.type) << c.bytes;

  // The name does not count.
  test::TempDir folder;
  folder.Write("looks.gif", "BM......");
  EXPECT_EQ(DetectImageFileType(folder.file("looks.gif")), ImageFileType::Bmp);
  EXPECT_EQ(DetectImageFileType(folder.file("absent.gif")), ImageFileType::Other);
}

} // namespace
} // namespace zt
