#pragma once
// The image converter's window: opens a picture, shows it before and after
// the conversion and saves the GIF.

#include "tools/imgconv/GifConversion.h"

#include <QWidget>

#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;

namespace zt::imgconv {

class ImageConverterWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ImageConverterWindow(QWidget* parent = nullptr);

  // Reads the picture and converts it with the chosen transparent colour.
  // Throws FileError; the window keeps its picture then.
  void OpenPicture(const std::string& path);
  // nullopt: no transparent colour.
  void SetTransparent(std::optional<QRgb> colour);
  std::optional<QRgb> transparent() const;
  // Writes the converted picture. Throws FileError.
  void SaveGif(const std::string& path) const;

  const QImage& before() const { return before_; }
  const GifConversion& conversion() const { return conversion_; }
  // The line under the pictures: size and colour counts, or why no GIF can be made.
  QString summary() const;

 private:
  void ChooseAndOpen();
  void ChooseAndSave();
  void ChooseColour();
  void Convert();
  void ShowColour();
  void ShowError(const std::exception& error);

  QImage before_;
  std::string path_;
  GifConversion conversion_;
  QRgb colour_ = kDefaultTransparent;
  QCheckBox* useTransparent_;
  QPushButton* colourButton_;
  QPushButton* saveButton_;
  QLabel* beforeView_;
  QLabel* afterView_;
  QLabel* summary_;
};

} // namespace zt::imgconv
