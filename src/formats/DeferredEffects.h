#pragma once
// What a read asks of the editor and writes to the log and status line, held
// back until the read has completed: a read that stops must leave the window
// as it was. Questions, notices, error lines, pauses, fetching a file and
// taking the settings controls happen at once.

#include "formats/Dialogs.h"
#include "formats/EditorHooks.h"

#include <functional>
#include <vector>

namespace zt {

class DeferredEffects : public EditorHooks, public Dialogs {
 public:
  DeferredEffects(EditorHooks& hooks, Dialogs& dialogs) : hooks_(hooks), dialogs_(dialogs) {}

  void SetStageSelectorItems(int count) override;
  void EnableStageCommands(StageType type) override;
  void EnableSettings(StageType type) override;
  void LoadDocumentImages(StageDocument& doc) override;
  void RedrawMap() override;
  void RefreshWindow() override;
  void BookmarksChanged() override;
  void AddRecentFile(const std::string& path) override;
  void BeforeWriteProject() override { hooks_.BeforeWriteProject(); }
  bool FetchUrlToFile(const std::string& url, const std::string& path) override {
    return hooks_.FetchUrlToFile(url, path);
  }

  void Log(std::string_view line) override;
  void SetStatus(std::string_view text) override;
  Answer Ask(const Question& question) override { return dialogs_.Ask(question); }
  void Notify(std::string_view text) override { dialogs_.Notify(text); }
  void LogError(std::string_view line, int errorsBefore) override { dialogs_.LogError(line, errorsBefore); }
  void Pause(int milliseconds) override { dialogs_.Pause(milliseconds); }
  std::optional<std::string> AskPassword() override { return dialogs_.AskPassword(); }

  // Passes the held-back calls on, in order; `doc` is the document that the
  // read's result now lives in.
  void Replay(StageDocument& doc);

 private:
  using Call = std::function<void(StageDocument&)>;

  EditorHooks& hooks_;
  Dialogs& dialogs_;
  std::vector<Call> calls_;
};

} // namespace zt
