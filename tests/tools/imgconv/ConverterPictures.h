#pragma once
// Pictures and file checks shared by the image converter's tests.

#include "editor/pattern/GifCodec.h"
#include "support/TempDir.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace zt::test {

// A picture of width x height pixels with exactly `colours` distinct
// colours (1 to 51200, none of them 128, 0, 128), each pixel a different
// colour as far as they go.
inline QImage ColourfulPicture(int width, int height, int colours) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int i = (y * width + x) % colours;
      image.setPixel(x, y, qRgb(i % 256, 7 + (i / 256) % 200, (i * 37) % 127));
    }
  return image;
}

inline void SavePicture(const QImage& image, const std::string& path, const char* format) {
  ASSERT_TRUE(image.save(QString::fromStdString(path), format)) << path;
}

// The names in `folder`, to show that no temporary file was left behind.
inline std::vector<std::string> FileNames(const TempDir& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.dir())) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// An existing file without write permission for anybody, which a save
// refuses to replace even for the administrator.
inline void WriteReadOnly(const TempDir& folder, const std::string& name, const std::string& bytes) {
  folder.Write(name, bytes);
  std::filesystem::permissions(folder.file(name), std::filesystem::perms::owner_read |
                                                      std::filesystem::perms::group_read |
                                                      std::filesystem::perms::others_read);
}

} // namespace zt::test
