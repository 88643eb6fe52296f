#pragma once
// The window's dialogs as the readers see them, remembering the password
// the user typed during a read: the autosave of a document opened from an
// encrypted project needs it to keep the recovery file encrypted too.

#include "formats/Dialogs.h"

#include <optional>
#include <string>

namespace zt {

class PasswordWitness : public Dialogs {
 public:
  explicit PasswordWitness(Dialogs& dialogs) : dialogs_(dialogs) {}

  Answer Ask(const Question& question) override { return dialogs_.Ask(question); }
  void Notify(std::string_view text) override { dialogs_.Notify(text); }
  void Log(std::string_view line) override { dialogs_.Log(line); }
  void LogError(std::string_view line, int errorsBefore) override { dialogs_.LogError(line, errorsBefore); }
  void SetStatus(std::string_view text) override { dialogs_.SetStatus(text); }
  void Pause(int milliseconds) override { dialogs_.Pause(milliseconds); }
  std::optional<std::string> AskPassword() override { return typed_ = dialogs_.AskPassword(); }

  // Forgets the password of an earlier read; a read starts.
  void Forget() { typed_.reset(); }
  // The password typed since the last Forget (Shift-JIS bytes).
  const std::optional<std::string>& typed() const { return typed_; }

 private:
  Dialogs& dialogs_;
  std::optional<std::string> typed_;
};

} // namespace zt
