#pragma once
// The test-play window: a Chromium application window (no tabs, address bar
// or menus) with a private profile, driven through the debugging protocol
// over a pipe. It shows one page, is re-navigated in place, and reports its
// loading state, progress, load completion and its end to a BrowserEvents
// listener on the user-interface thread.

#include "app/testplay/DevToolsPipe.h"
#include "app/testplay/core/BrowserAutomation.h"
#include "app/testplay/core/BrowserEvents.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

namespace zt {

struct ChromiumOptions {
  QString program; // empty: the first browser found on PATH
  bool headless = false;
  // How long a browser asked to close may take before it is killed.
  int closeTimeoutMs = 5000;
};

class ChromiumWindow : public QObject, public BrowserAutomation {
  Q_OBJECT

 public:
  explicit ChromiumWindow(BrowserEvents& events, ChromiumOptions options = {}, QObject* parent = nullptr);
  // Shuts a running browser down.
  ~ChromiumWindow() override;

  void Open(const std::string& address) override;
  void Navigate(const std::string& address) override;
  void Quit() override;
  // Closes the browser now and waits for it, its profile folder removed,
  // without reporting Quit: the editor is closing.
  void Shutdown();

  bool exists() const { return open_; }
  // The browser's pages as the protocol reports them.
  int pageCount() const { return static_cast<int>(pages_.size()); }
  qint64 processId() const { return pipe_.processId(); }
  // The private profile folder; empty once it has been removed.
  QString profileFolder() const { return profile_; }

 private:
  QString BrowserProgram() const;
  void HandleEvent(const QString& method, const QJsonObject& params, const QString& session);
  void HandleReply(int id, const QJsonObject& result);
  void PageEvent(const QString& method, const QJsonObject& params);
  void Attached(const QString& session);
  void NavigateTo(const QString& url);
  void StartNavigation(const QString& url);
  void RequestLoadState();
  void CloseBrowser();
  void RemoveProfile();
  void PipeEnded();
  void WindowGone();
  void CountRequest(const QString& requestId, bool finished);

  BrowserEvents& events_;
  ChromiumOptions options_;
  DevToolsPipe pipe_;
  QString profile_;    // the private profile folder, until it has been removed
  QTimer killTimer_;   // a browser asked to close that does not end in time is killed
  QTimer removeTimer_; // tries again to remove the profile
  int removeAttempts_ = 0;
  static constexpr int kRemoveAttempts = 40;
  static constexpr int kRemoveRetryMs = 250;
  bool open_ = false;
  QString program_;   // the browser started
  QString url_;       // the page shown
  QString targetId_;  // the page's target, also its main frame
  QString sessionId_; // the session attached to it
  QString pendingUrl_;
  QSet<QString> pages_;
  int attachRequest_ = -1;
  int generation_ = 0;            // counts navigations
  QHash<int, int> stateRequests_; // load-state request id -> navigation it belongs to
  bool loadReported_ = false;
  QSet<QString> requests_, finishedRequests_; // of the current navigation
};

} // namespace zt
