#include "app/testplay/ChromiumWindow.h"

#include "app/testplay/core/BrowserProgram.h"
#include "app/testplay/core/ChromiumArguments.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdlib>
#include <stdexcept>
#include <unistd.h>
#include <utility>

namespace zt {
namespace {

QString FileUrl(const std::string& path) {
  const QString absolute = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
  return QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded);
}

// The page's load state, address and title in one answer.
const QString kLoadStateScript =
    QStringLiteral("({complete: document.readyState == 'complete', href: location.href, title: document.title})");

} // namespace

ChromiumWindow::ChromiumWindow(BrowserEvents& events, ChromiumOptions options, QObject* parent)
    : QObject(parent), events_(events), options_(std::move(options)) {
  killTimer_.setSingleShot(true);
  connect(&killTimer_, &QTimer::timeout, &pipe_, &DevToolsPipe::Kill);
  connect(&pipe_, &DevToolsPipe::eventReceived, this, &ChromiumWindow::HandleEvent);
  connect(&pipe_, &DevToolsPipe::replied, this, [this](int id, const QJsonObject& result) { HandleReply(id, result); });
  connect(&pipe_, &DevToolsPipe::disconnected, this, &ChromiumWindow::PipeEnded);
  connect(&pipe_, &DevToolsPipe::finished, this, [this] {
    killTimer_.stop();
    PipeEnded();
    RemoveProfile();
  });
  removeTimer_.setSingleShot(true);
  connect(&removeTimer_, &QTimer::timeout, this, &ChromiumWindow::RemoveProfile);
}

ChromiumWindow::~ChromiumWindow() {
  pipe_.disconnect(this);
  Shutdown();
}

QString ChromiumWindow::BrowserProgram() const {
  if (!options_.program.isEmpty()) return options_.program;
  const auto found = FindBrowserProgram(qEnvironmentVariable("PATH").toStdString(), [](const std::string& path) {
    const QFileInfo file(QString::fromStdString(path));
    return file.isFile() && file.isExecutable();
  });
  if (!found) throw std::runtime_error(NoBrowserMessage());
  return QString::fromStdString(*found);
}

void ChromiumWindow::Open(const std::string& address) {
  if (open_) return;
  // A browser of an earlier window still ending is waited for.
  if (!pipe_.WaitForFinished(options_.closeTimeoutMs)) {
    pipe_.Kill();
    pipe_.WaitForFinished(options_.closeTimeoutMs);
  }
  const QString program = BrowserProgram();
  RemoveProfile(); // of an earlier window, if it is still there
  QTemporaryDir profile(QDir::tempPath() + "/zarnotool-testplay-XXXXXX");
  if (!profile.isValid())
    throw std::runtime_error("テストプレイ用のプロファイルフォルダを作れません: " +
                             profile.errorString().toStdString());
  const QString url = FileUrl(address);
  QStringList arguments;
  for (const std::string& argument :
       ChromiumArguments({profile.path().toStdString(), url.toStdString(), options_.headless, ::geteuid() == 0}))
    arguments << QString::fromStdString(argument);
  if (!pipe_.Start(program, arguments))
    throw std::runtime_error("ブラウザ " + program.toStdString() +
                             " を起動できません: " + pipe_.errorString().toStdString());
  // From here the window removes its profile itself, once the browser has ended.
  profile.setAutoRemove(false);
  profile_ = profile.path();
  removeAttempts_ = 0;
  program_ = program;
  open_ = true;
  targetId_.clear();
  sessionId_.clear();
  pendingUrl_.clear();
  pages_.clear();
  stateRequests_.clear();
  attachRequest_ = -1;
  StartNavigation(url);
  pipe_.Send("Target.setDiscoverTargets", {{"discover", true}});
}

void ChromiumWindow::Navigate(const std::string& address) {
  if (!open_) return;
  const QString url = FileUrl(address);
  if (sessionId_.isEmpty()) {
    // Not attached yet: the page goes there once it is.
    pendingUrl_ = url;
    return;
  }
  NavigateTo(url);
}

void ChromiumWindow::NavigateTo(const QString& url) {
  StartNavigation(url);
  pipe_.Send("Page.navigate", {{"url", url}}, sessionId_);
}

void ChromiumWindow::Quit() {
  if (open_) CloseBrowser();
}

void ChromiumWindow::CloseBrowser() {
  if (pipe_.Send("Browser.close") < 0) pipe_.Kill();
  killTimer_.start(options_.closeTimeoutMs);
}

void ChromiumWindow::Shutdown() {
  open_ = false;
  if (pipe_.running()) {
    pipe_.Send("Browser.close");
    if (!pipe_.WaitForFinished(options_.closeTimeoutMs)) {
      pipe_.Kill();
      pipe_.WaitForFinished(options_.closeTimeoutMs);
    }
  }
  RemoveProfile();
}

void ChromiumWindow::RemoveProfile() {
  if (profile_.isEmpty() || pipe_.running()) return;
  if (QDir(profile_).removeRecursively()) {
    profile_.clear();
    return;
  }
  // The browser's helper processes may still be writing there for a moment
  // after the browser itself ended (when it was killed, say).
  if (++removeAttempts_ < kRemoveAttempts) removeTimer_.start(kRemoveRetryMs);
}

void ChromiumWindow::StartNavigation(const QString& url) {
  url_ = url;
  ++generation_;
  loadReported_ = false;
  requests_.clear();
  finishedRequests_.clear();
  events_.StatusTextChanged(url.toStdString());
}

void ChromiumWindow::HandleEvent(const QString& method, const QJsonObject& params, const QString& session) {
  if (!open_) return;
  if (!session.isEmpty()) {
    if (session == sessionId_) PageEvent(method, params);
    return;
  }
  if (method == "Target.targetCreated") {
    const QJsonObject info = params.value("targetInfo").toObject();
    if (info.value("type").toString() != "page") return;
    pages_.insert(info.value("targetId").toString());
    if (!targetId_.isEmpty()) return;
    // The window's page is the first one; the browser opens no other.
    targetId_ = info.value("targetId").toString();
    attachRequest_ = pipe_.Send("Target.attachToTarget", {{"targetId", targetId_}, {"flatten", true}});
  } else if (method == "Target.targetDestroyed") {
    const QString target = params.value("targetId").toString();
    pages_.remove(target);
    if (target == targetId_) WindowGone();
  } else if (method == "Target.detachedFromTarget") {
    if (!sessionId_.isEmpty() && params.value("sessionId").toString() == sessionId_) WindowGone();
  }
}

void ChromiumWindow::PageEvent(const QString& method, const QJsonObject& params) {
  if (method == "Page.frameStartedLoading") {
    // A navigation of the page's own (a link, a reload) starts counting anew.
    if (params.value("frameId").toString() == targetId_ && loadReported_) StartNavigation(url_);
  } else if (method == "Page.frameNavigated") {
    // The address as the browser spells it, or where a link led.
    const QJsonObject frame = params.value("frame").toObject();
    if (frame.value("id").toString() == targetId_) url_ = frame.value("url").toString();
  } else if (method == "Network.requestWillBeSent") {
    CountRequest(params.value("requestId").toString(), false);
  } else if (method == "Network.loadingFinished" || method == "Network.loadingFailed") {
    CountRequest(params.value("requestId").toString(), true);
  } else if (method == "Page.loadEventFired") {
    RequestLoadState();
  }
}

void ChromiumWindow::CountRequest(const QString& requestId, bool finished) {
  if (finished) {
    if (!requests_.contains(requestId) || finishedRequests_.contains(requestId)) return;
    finishedRequests_.insert(requestId);
  } else {
    if (requests_.contains(requestId)) return; // a redirect of a request already counted
    requests_.insert(requestId);
  }
  events_.ProgressChanged(finishedRequests_.size(), requests_.size());
}

void ChromiumWindow::HandleReply(int id, const QJsonObject& result) {
  if (!open_) return;
  if (id == attachRequest_) {
    Attached(result.value("sessionId").toString());
    return;
  }
  const auto request = stateRequests_.constFind(id);
  if (request == stateRequests_.cend()) return;
  const bool current = *request == generation_;
  stateRequests_.erase(request);
  const QJsonObject state = result.value("result").toObject().value("value").toObject();
  // Only the page being loaded counts: not one left since, nor the window's
  // first empty document or the old page while the new one is on its way.
  if (!current || loadReported_ || !state.value("complete").toBool() || state.value("href").toString() != url_) return;
  loadReported_ = true;
  const QString title = state.value("title").toString();
  events_.StatusTextChanged((title.isEmpty() ? url_ : title).toStdString());
  events_.DocumentComplete();
}

void ChromiumWindow::Attached(const QString& session) {
  if (session.isEmpty()) return;
  sessionId_ = session;
  pipe_.Send("Page.enable", {}, sessionId_);
  pipe_.Send("Network.enable", {}, sessionId_);
  if (!pendingUrl_.isEmpty()) {
    NavigateTo(std::exchange(pendingUrl_, QString()));
    return;
  }
  // The first page may have loaded before the session existed.
  RequestLoadState();
}

void ChromiumWindow::RequestLoadState() {
  const int id =
      pipe_.Send("Runtime.evaluate", {{"expression", kLoadStateScript}, {"returnByValue", true}}, sessionId_);
  if (id >= 0) stateRequests_.insert(id, generation_);
}

void ChromiumWindow::PipeEnded() {
  if (open_ && sessionId_.isEmpty())
    events_.BrowserFailed("ブラウザ " + program_.toStdString() + " がページを表示する前に終了しました。");
  WindowGone();
}

void ChromiumWindow::WindowGone() {
  if (!open_) return;
  open_ = false;
  targetId_.clear();
  sessionId_.clear();
  pages_.clear();
  // The browser goes with its window; one that stays is asked to close.
  if (pipe_.running()) CloseBrowser();
  events_.Quit();
}

} // namespace zt
