#pragma once
// The log lines and status texts of a read, held back until the read has
// completed: a read that stops must leave the window as it was. Questions,
// notices, error lines, pauses and the password are passed on at once.

#include "formats/Dialogs.h"

#include <functional>
#include <vector>

namespace zt {

class DeferredEffects : public Dialogs {
 public:
  explicit DeferredEffects(Dialogs& dialogs) : dialogs_(dialogs) {}

  void Log(std::string_view line) override;
  void SetStatus(std::string_view text) override;
  Answer Ask(const Question& question) override { return dialogs_.Ask(question); }
  void Notify(std::string_view text) override { dialogs_.Notify(text); }
  void LogError(std::string_view line, int errorsBefore) override { dialogs_.LogError(line, errorsBefore); }
  void Pause(int milliseconds) override { dialogs_.Pause(milliseconds); }
  std::optional<std::string> AskPassword() override { return dialogs_.AskPassword(); }

  // Passes the held-back lines and texts on, in order.
  void Replay();

 private:
  Dialogs& dialogs_;
  std::vector<std::function<void()>> calls_;
};

} // namespace zt
