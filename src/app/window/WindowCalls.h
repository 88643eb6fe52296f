#pragma once
// What the command groups may ask of the window around them, as calls
// rather than the window itself.

#include "formats/FileContext.h"

#include <QString>

#include <functional>

namespace zt {

struct WindowCalls {
  std::function<void(const std::function<void()>&)> run; // runs an action, showing the error it raises
  std::function<void(const QString&)> status;            // puts a text into the status line
  std::function<FileContext()> fileContext;              // the context of a read or a write
  std::function<void()> takeSettings;                    // the settings page's values into the document
};

} // namespace zt
