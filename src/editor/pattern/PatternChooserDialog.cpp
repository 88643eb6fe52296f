/*
 * A modal dialog that lists the BMP and GIF files of an image folder, previews the selected one
 * with its sizes, and returns the chosen path. ChoosePattern sets the folder, rebuilds the list,
 * runs the dialog and reads the current item's path when it is accepted. Every change of the
 * current row reaches PreviewRow through currentRowChanged. PreviewRow decides the type from the
 * file's bytes, decodes the file and fills the information labels. OK is enabled only while a row
 * is current, and previewedRow_ remembers the last previewed row so that clicking it again does
 * not decode the file again.
 */
#include "editor/pattern/PatternChooserDialog.h"

#include "editor/pattern/BmpCodec.h"
#include "editor/pattern/GifCodec.h"
#include "editor/pattern/ImageFileType.h"
#include "editor/pattern/PatternImage.h"
#include "editor/pattern/PatternPreview.h"

#include "formats/Dialogs.h"
#include "formats/PathText.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace zt {
namespace {

// Items keep the full path as raw bytes, so the returned path is exactly the bytes that were
// listed, whatever FromPath shows for them.
constexpr int kPathRole = Qt::UserRole;

// Only all-lower or all-upper extensions match, so a name ending in ".Gif" is not listed.
bool IsPatternFileName(const std::string& name) {
  const std::string ext = ExtractFileExt(name);
  return ext == ".gif" || ext == ".bmp" || ext == ".GIF" || ext == ".BMP";
}

// Names of the folder's regular files that may hold a pattern, in name order.
std::vector<std::string> PatternFileNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // An error ends the listing with the names found so far, so a folder that cannot be read gives
  // an empty list; an empty folder string lists the current directory.
  for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end;
       it.increment(error)) {
    std::error_code typeError;
    const std::string name = it->path().filename().string();
    // An entry whose type cannot be read counts as not regular and is skipped.
    if (it->is_regular_file(typeError) && IsPatternFileName(name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

QString FromPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

// Clearing takes the parent's text colour rather than the label's own palette, which may still
// hold red; the label therefore needs a parent.
void SetTextColour(QLabel* label, bool wrong) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText,
                   wrong ? QColor(Qt::red) : label->parentWidget()->palette().color(QPalette::WindowText));
  label->setPalette(palette);
}

QLabel* InformationLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setMinimumWidth(190);
  return label;
}

} // namespace

// dialogs_ is a reference, so the Dialogs object must outlive the dialog; the labels that
// ResetInformation sets exist only after BuildLayout.
PatternChooserDialog::PatternChooserDialog(Dialogs& dialogs, QWidget* parent) : QDialog(parent), dialogs_(dialogs) {
  setWindowTitle("パターンの選択");
  setModal(true);
  BuildLayout();
  ResetInformation();
  okButton_->setEnabled(false); // until an entry is selected
}

void PatternChooserDialog::BuildLayout() {
  list_ = new QListWidget(this);
  list_->setObjectName("PatternList");
  list_->setIconSize(QSize(16, 16));
  list_->setFixedWidth(220);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);

  preview_ = new PatternPreview(this);
  preview_->setObjectName("Preview");

  folderLabel_ = new QLabel(this);
  folderLabel_->setObjectName("Folder");
  folderLabel_->setWordWrap(true);
  folderLabel_->setMaximumWidth(220);
  folderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* information = new QGroupBox("情報", this);
  auto* informationLayout = new QVBoxLayout(information);
  fileName_ = InformationLabel("FileName", information);
  fileType_ = InformationLabel("FileType", information);
  widths_ = InformationLabel("Widths", information);
  heights_ = InformationLabel("Heights", information);
  fileSize_ = InformationLabel("FileSize", information);
  dataSize_ = InformationLabel("DataSize", information);
  for (QLabel* label : {fileName_, fileType_, widths_, heights_, fileSize_, dataSize_})
    informationLayout->addWidget(label);
  informationLayout->addStretch();
  // This text is fixed and is not read from PatternImage::kWidth and kHeight, which
  // ShowInformation checks against.
  auto* hint = new QLabel("パターン画像の大きさ:\n320 × 800 px", information);
  hint->setWordWrap(true);
  hint->setEnabled(false);
  informationLayout->addWidget(hint);

  auto* buttons = new QDialogButtonBox(this);
  okButton_ = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  okButton_->setObjectName("OKButton");
  okButton_->setDefault(true);
  cancelButton_ = buttons->addButton("キャンセル", QDialogButtonBox::RejectRole);
  cancelButton_->setObjectName("CancelButton");

  auto* listColumn = new QVBoxLayout;
  listColumn->addWidget(new QLabel("HTML(画像)フォルダ:", this));
  listColumn->addWidget(folderLabel_);
  listColumn->addWidget(list_, 1);

  auto* columns = new QHBoxLayout;
  columns->addLayout(listColumn);
  columns->addWidget(preview_, 0, Qt::AlignTop);
  columns->addWidget(information);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addWidget(buttons);
  // The dialog takes its layout's size and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The row is -1 when no row is current, which disables OK and makes PreviewRow do nothing.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    okButton_->setEnabled(row >= 0);
    PreviewRow(row);
  });
  // A click on the current row emits no currentRowChanged; this previews the row only when it is
  // not the row last previewed.
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int row = list_->row(item);
    if (row != previewedRow_) PreviewRow(row);
  });
  connect(list_, &QListWidget::itemDoubleClicked, this, &PatternChooserDialog::Confirm);
  connect(okButton_, &QPushButton::clicked, this, &PatternChooserDialog::Confirm);
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

// preferredName is matched against bare file names, and the first entry is chosen when none
// matches; nullopt when the dialog is cancelled or closed.
std::optional<std::string> PatternChooserDialog::ChoosePattern(const std::string& imageFolder,
                                                               const std::string& preferredName) {
  SetImageFolder(imageFolder);
  RefreshPatternList(preferredName);
  if (exec() != QDialog::Accepted) return std::nullopt;
  return SelectedPath();
}

// Names are appended to this folder text as it stands, so it must end in a separator, or be empty
// for the current directory with bare names.
void PatternChooserDialog::SetImageFolder(const std::string& imageFolder) {
  imageFolder_ = imageFolder;
  folderLabel_->setText(FromPath(imageFolder));
}

void PatternChooserDialog::RefreshPatternList(const std::string& preferredName) {
  int chosen = 0;
  {
    // No currentRowChanged reaches PreviewRow while the list is rebuilt; the preview state is
    // reset by hand just below.
    const QSignalBlocker blocker(list_);
    list_->clear();
    const QFileIconProvider icons;
    for (const std::string& name : PatternFileNames(imageFolder_)) {
      const std::string path = imageFolder_ + name;
      auto* item = new QListWidgetItem(icons.icon(QFileInfo(FromPath(path))), FromPath(name), list_);
      item->setData(kPathRole, QByteArray::fromStdString(path));
      if (name == preferredName) chosen = list_->count() - 1;
    }
  }
  // After this reset, a click on any row of the new list previews it.
  previewedRow_ = -1;
  preview_->Clear();
  ResetInformation();
  okButton_->setEnabled(false);
  // Choosing the entry previews it and enables OK.
  if (list_->count() > 0) list_->setCurrentRow(chosen);
}

std::string PatternChooserDialog::SelectedPath() const {
  const QListWidgetItem* item = list_->currentItem();
  return item ? item->data(kPathRole).toByteArray().toStdString() : std::string();
}

void PatternChooserDialog::PreviewRow(int row) {
  const QListWidgetItem* item = row >= 0 ? list_->item(row) : nullptr;
  if (!item) return;
  // Set before decoding, so a file that fails is not decoded again when it is clicked.
  previewedRow_ = row;
  const std::string path = item->data(kPathRole).toByteArray().toStdString();

  // Only what the file's bytes say is a BMP or a GIF can be a pattern.
  const ImageFileType type = DetectImageFileType(path);
  std::optional<DecodedPicture> picture;
  if (type == ImageFileType::Bmp) picture = DecodeBmp(path);
  else if (type == ImageFileType::Gif) picture = DecodeGif(path);

  ResetInformation();
  fileName_->setText("FileName " + FromPath(ExtractFileName(path)));
  // A file of another kind shows only its name, with no notice; a BMP or GIF that fails to decode
  // or to show brings a notice through dialogs_.
  if (type == ImageFileType::Other) {
    preview_->Clear();
    return;
  }
  fileType_->setText(type == ImageFileType::Bmp ? "FileType BMP" : "FileType GIF");
  if (!picture || !preview_->ShowPicture(picture->image)) {
    preview_->Clear();
    dialogs_.Notify("表示できませんでした");
    return;
  }
  ShowInformation(path, *picture);
}

// A width or height other than the pattern size turns red. DataSize comes from the decoder: a 320
// × 800 picture at 8 bits has rows of (2560 + 31) / 32 × 4 = 320 bytes, 256000 bytes in all.
void PatternChooserDialog::ShowInformation(const std::string& path, const DecodedPicture& picture) {
  const int width = picture.image.width(), height = picture.image.height();
  widths_->setText(QString("Width %1px").arg(width));
  SetTextColour(widths_, width != PatternImage::kWidth);
  heights_->setText(QString("Height %1px").arg(height));
  SetTextColour(heights_, height != PatternImage::kHeight);
  std::error_code error;
  const auto fileSize = std::filesystem::file_size(path, error);
  // A file size that cannot be read shows as 0.
  fileSize_->setText(QString("FileSize %1Bytes").arg(error ? 0 : static_cast<qulonglong>(fileSize)));
  dataSize_->setText(QString("DataSize %1Bytes").arg(static_cast<qlonglong>(picture.dataSize)));
}

// The labels as they are before a preview.
void PatternChooserDialog::ResetInformation() {
  fileName_->setText("FileName");
  fileType_->setText("FileType");
  widths_->setText("Width");
  heights_->setText("Height");
  fileSize_->setText("FileSize");
  dataSize_->setText("DataSize");
  // The window text colour is restored here, undoing red from an earlier preview.
  SetTextColour(widths_, false);
  SetTextColour(heights_, false);
}

void PatternChooserDialog::Confirm() {
  // Acceptance needs a current item, because SelectedPath reads it after exec returns.
  if (!list_->currentItem()) return;
  accept();
}

} // namespace zt
