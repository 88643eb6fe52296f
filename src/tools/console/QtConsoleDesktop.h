#pragma once
// The console's dialogs and message boxes as Qt shows them.

#include "tools/console/ConsoleDesktop.h"

class QWidget;

namespace zt::console {

class QtConsoleDesktop : public ConsoleDesktop {
 public:
  // Dialogs are owned by `parent`, message boxes of scripts by the active
  // window; a relative path a script opens is taken in `folder`.
  QtConsoleDesktop(QWidget* parent, QString folder) : parent_(parent), folder_(std::move(folder)) {}

  std::optional<std::string> OpenFile(const std::string& filter, const std::string& initialPath) override;
  std::optional<std::string> SaveFile(const std::string& filter, const std::string& initialPath) override;
  void ShowMessage(const std::string& text) override;
  void ShowError(const std::string& text) override;
  std::int64_t MessageBox(const std::string& text, const std::string& caption, std::int64_t flags) override;
  std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                      const std::string& defaultText) override;
  bool OpenWithDesktop(const std::string& pathOrAddress) override;

 private:
  QWidget* parent_;
  QString folder_;
};

} // namespace zt::console
