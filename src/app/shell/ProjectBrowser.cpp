#include "app/shell/ProjectBrowser.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace zt {

// A window of its parent, which it stays above.
ProjectBrowser::ProjectBrowser(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setObjectName("Form20");
  setWindowTitle(QString::fromUtf8("開く"));
  list_ = new QListWidget(this);
  list_->setObjectName("list");
  list_->setFixedSize(260, 240);
  kind_ = new QLabel(this);
  kind_->setObjectName("Label1");
  open_ = new QPushButton(QString::fromUtf8("開く(&O)"), this);
  open_->setObjectName("Button1");
  open_->setDefault(true);
  cancel_ = new QPushButton(QString::fromUtf8("キャンセル(&C)"), this);
  cancel_->setObjectName("Button2");

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(open_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addWidget(kind_);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  const auto open = [this] {
    if (selected()) emit openRequested();
  };
  connect(list_, &QListWidget::itemClicked, this, &ProjectBrowser::entryClicked);
  // A selection moved with the keys shows its kind as a click does; one
  // moved by the program (filling the list) or by the mouse does not, the
  // click that follows a press does.
  list_->installEventFilter(this);
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (keyHeld_ && row >= 0) emit entryClicked();
  });
  connect(list_, &QListWidget::itemActivated, this, open); // a double click or Enter
  connect(open_, &QPushButton::clicked, this, open);
  connect(cancel_, &QPushButton::clicked, this, &QWidget::hide);
}

bool ProjectBrowser::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
    keyHeld_ = event->type() == QEvent::KeyPress;
  return QWidget::eventFilter(watched, event);
}

void ProjectBrowser::Fill(std::vector<QuickSaveEntry> entries) {
  entries_ = std::move(entries);
  list_->clear();
  for (const QuickSaveEntry& entry : entries_) list_->addItem(QString::fromStdString(entry.name));
  if (!entries_.empty()) list_->setCurrentRow(0);
  kind_->clear();
}

void ProjectBrowser::ShowKind(const QString& kind) { kind_->setText(kind); }

std::optional<QuickSaveEntry> ProjectBrowser::selected() const {
  const int row = list_->currentRow();
  if (row < 0 || row >= static_cast<int>(entries_.size()) || !list_->currentItem()->isSelected()) return std::nullopt;
  return entries_[static_cast<std::size_t>(row)];
}

} // namespace zt
