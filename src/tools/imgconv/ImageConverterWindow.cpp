/*
 * Shows a picture before and after GIF conversion and saves the result. OpenPicture stores the
 * picture and its path. Every change of picture, checkbox or colour calls Convert, which
 * recomputes conversion_ and refreshes the after preview, the summary and the save button. The
 * transparent colour lives in colour_ and counts only while the checkbox is ticked; transparent()
 * combines the two. The Choose slots wrap the public methods with file or colour dialogs and
 * report a FileError in a message box.
 */
#include "tools/imgconv/ImageConverterWindow.h"

#include "formats/FileError.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace zt::imgconv {
namespace {

// Side in pixels of each chequerboard square.
constexpr int kCheckerSide = 8;

// The converted picture with its transparent pixels drawn as a grey
// chequerboard, the way picture editors show transparency.
QImage ShowingTransparency(const DecodedPicture& picture) {
  // Works on a copy. Only pixels whose RGB equals the transparent colour are repainted, with alpha
  // ignored on both sides.
  QImage shown = picture.image;
  if (!picture.hasTransparentIndex) return shown;
  for (int y = 0; y < shown.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
    for (int x = 0; x < shown.width(); ++x) {
      if ((line[x] | 0xFF000000u) != (picture.transparent | 0xFF000000u)) continue;
      // Squares alternate by the sum of their square coordinates: pixel (8,0) lies in square
      // (1,0), sum 1, dark; pixel (8,8) lies in square (1,1), sum 2, light.
      const bool dark = ((x / kCheckerSide) + (y / kCheckerSide)) % 2 != 0;
      line[x] = dark ? qRgb(204, 204, 204) : qRgb(255, 255, 255);
    }
  }
  return shown;
}

// Builds a titled box holding a scroll area whose label shows the picture from the top-left; the
// label is returned so callers can set its pixmap.
QLabel* AddPreview(const QString& title, QHBoxLayout* row, QWidget* parent) {
  auto* box = new QGroupBox(title, parent);
  auto* view = new QLabel(box);
  view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* scroll = new QScrollArea(box);
  scroll->setWidget(view);
  scroll->setWidgetResizable(true);
  scroll->setBackgroundRole(QPalette::Dark);
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(scroll);
  row->addWidget(box);
  return view;
}

QString ReadableFilter() {
  QStringList patterns;
  // Adds one *.ext pattern for each format the Qt reader supports, so the dialog offers what
  // ReadPicture can read.
  for (const QByteArray& format : QImageReader::supportedImageFormats()) patterns << "*." + QString::fromLatin1(format);
  return QString("画像 (%1);;すべてのファイル (*)").arg(patterns.join(' '));
}

QString ColourText(QRgb colour) {
  return QString("%1, %2, %3").arg(qRed(colour)).arg(qGreen(colour)).arg(qBlue(colour));
}

} // namespace

ImageConverterWindow::ImageConverterWindow(QWidget* parent) : QWidget(parent) {
  setWindowTitle("イメージコンバータ");
  auto* open = new QPushButton("開く(&O)...", this);
  saveButton_ = new QPushButton("GIFで保存(&S)...", this);
  // Saving stays disabled until Convert produces a GIF.
  saveButton_->setEnabled(false);
  useTransparent_ = new QCheckBox("透明色(&T)", this);
  // Ticked at start, so the first conversion uses colour_, which starts as kDefaultTransparent,
  // the same default as the command line.
  useTransparent_->setChecked(true);
  colourButton_ = new QPushButton(this);
  colourButton_->setObjectName("colour");

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(open);
  buttons->addWidget(saveButton_);
  buttons->addSpacing(16);
  buttons->addWidget(useTransparent_);
  buttons->addWidget(colourButton_);
  buttons->addStretch();

  auto* previews = new QHBoxLayout;
  beforeView_ = AddPreview("変換前", previews, this);
  afterView_ = AddPreview("変換後 (GIF)", previews, this);
  summary_ = new QLabel("変換する画像を開いてください。", this);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addLayout(previews, 1);
  layout->addWidget(summary_);
  resize(720, 520);
  // Gives the colour button its swatch and text before any picture is opened.
  ShowColour();

  connect(open, &QPushButton::clicked, this, &ImageConverterWindow::ChooseAndOpen);
  connect(saveButton_, &QPushButton::clicked, this, &ImageConverterWindow::ChooseAndSave);
  connect(colourButton_, &QPushButton::clicked, this, &ImageConverterWindow::ChooseColour);
  // The colour button is enabled only while the checkbox is ticked, and each toggle reconverts;
  // SetTransparent blocks this signal and does the same work itself.
  connect(useTransparent_, &QCheckBox::toggled, this, [this] {
    colourButton_->setEnabled(useTransparent_->isChecked());
    Convert();
  });
}

void ImageConverterWindow::OpenPicture(const std::string& path) {
  // ReadPicture throws before any member changes, so a failed open leaves the previous picture,
  // path and conversion.
  before_ = ReadPicture(path);
  path_ = path;
  setWindowTitle(QString("イメージコンバータ - %1").arg(QFileInfo(QString::fromStdString(path)).fileName()));
  beforeView_->setPixmap(QPixmap::fromImage(before_));
  Convert();
}

void ImageConverterWindow::SetTransparent(std::optional<QRgb> colour) {
  // nullopt keeps the last colour, so re-ticking the checkbox restores it; a chosen colour is
  // forced opaque.
  if (colour) colour_ = *colour | 0xFF000000u;
  ShowColour();
  // Blocked so that setChecked does not fire the toggled handler, which would convert a second
  // time before the Convert below.
  const QSignalBlocker quiet(useTransparent_);
  useTransparent_->setChecked(colour.has_value());
  colourButton_->setEnabled(colour.has_value());
  Convert();
}

std::optional<QRgb> ImageConverterWindow::transparent() const {
  return useTransparent_->isChecked() ? std::optional<QRgb>(colour_) : std::nullopt;
}

// Saves the last conversion rather than a fresh one; before any picture is opened
// conversion_.bytes is empty, so the save throws.
void ImageConverterWindow::SaveGif(const std::string& path) const { imgconv::SaveGif(path, conversion_); }

QString ImageConverterWindow::summary() const { return summary_->text(); }

void ImageConverterWindow::Convert() {
  // Nothing to convert before a picture is opened; transparency changes then only update the
  // controls.
  if (before_.isNull()) return;
  conversion_ = ConvertToGif(before_, transparent());
  // No result means the encoder returned no bytes; the summary then gives the size instead of
  // colour counts.
  saveButton_->setEnabled(conversion_.result.has_value());
  if (!conversion_.result) {
    afterView_->clear();
    summary_->setText(QString("%1 × %2 ピクセルの画像はGIFにできません（幅と高さは65535ピクセルまで）。")
                          .arg(before_.width())
                          .arg(before_.height()));
    return;
  }
  afterView_->setPixmap(QPixmap::fromImage(ShowingTransparency(*conversion_.result)));
  // The colour counts compare the source with the GIF read back, which shows the effect of
  // reducing to at most 256 colours.
  summary_->setText(QString("%1 × %2 ピクセル、%3 色 → GIF %4 色%5")
                        .arg(before_.width())
                        .arg(before_.height())
                        .arg(CountColours(before_))
                        .arg(CountColours(conversion_.result->image))
                        .arg(conversion_.result->hasTransparentIndex ? "（透明色を含む）" : ""));
}

void ImageConverterWindow::ShowColour() {
  QPixmap swatch(16, 16);
  // The swatch is filled with colour_ as stored; SetTransparent keeps it opaque.
  swatch.fill(QColor::fromRgb(colour_));
  colourButton_->setIcon(QIcon(swatch));
  colourButton_->setText(ColourText(colour_));
}

void ImageConverterWindow::ChooseAndOpen() {
  const QString path = QFileDialog::getOpenFileName(this, "画像を開く", QString(), ReadableFilter());
  if (path.isEmpty()) return;
  try {
    OpenPicture(path.toStdString());
  } catch (const FileError& error) {
    ShowError(error);
  }
}

void ImageConverterWindow::ChooseAndSave() {
  const QFileInfo source(QString::fromStdString(path_));
  // Suggests the source's folder and name with .gif: pic.png becomes pic.gif, and completeBaseName
  // keeps inner dots, so x.y.png becomes x.y.gif.
  const QString suggested = source.dir().filePath(source.completeBaseName() + ".gif");
  const QString path = QFileDialog::getSaveFileName(this, "GIFで保存", suggested, "GIF画像 (*.gif)");
  if (path.isEmpty()) return;
  try {
    SaveGif(path.toStdString());
  } catch (const FileError& error) {
    ShowError(error);
  }
}

void ImageConverterWindow::ChooseColour() {
  const QColor chosen = QColorDialog::getColor(QColor::fromRgb(colour_), this, "透明色");
  // A cancelled dialog returns an invalid colour and changes nothing.
  if (chosen.isValid()) SetTransparent(chosen.rgb());
}

void ImageConverterWindow::ShowError(const std::exception& error) {
  // Uses the window title as the box title; after a successful open, that title names the file.
  QMessageBox::warning(this, windowTitle(), QString::fromUtf8(error.what()));
}

} // namespace zt::imgconv
