// The page's player in headless Chromium, driven over the debugging
// protocol's pipe as test play drives its window: every frame's hash of
// window.zarnoPlayer.replay equals what the desktop player says.

#include "WebReplay.h"

#include "app/testplay/DevToolsPipe.h"
#include "app/testplay/core/BrowserProgram.h"
#include "app/testplay/core/ChromiumArguments.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUrl>

#include <unistd.h>

namespace zt::test {
namespace {

// One headless browser showing one page, and the page's answers.
class PageSession {
 public:
  bool Open(const QString& program, const QString& url) {
    // The handler is connected before the pipe starts, so no reply is missed. Each reply is kept
    // under the id its request was sent with.
    QObject::connect(&pipe_, &DevToolsPipe::replied, [this](int id, const QJsonObject& result, const QString& error) {
      replies_[id] = {result, error};
    });
    // The arguments carry the throwaway profile folder and the page's URL. They also say whether
    // the test runs as root (effective uid 0).
    const auto arguments =
        ChromiumArguments({profile_.path().toStdString(), url.toStdString(), true, ::geteuid() == 0});
    QStringList list;
    for (const std::string& argument : arguments) list << QString::fromStdString(argument);
    if (!pipe_.Start(program, list)) return false;
    const QJsonObject targets = Call("Target.getTargets", {}, {});
    for (const auto& info : targets["targetInfos"].toArray())
      if (info.toObject()["type"].toString() == "page") target_ = info.toObject()["targetId"].toString();
    // The flatten flag lets later calls name the session directly. Open fails when the attach
    // returns no session id.
    session_ = Call("Target.attachToTarget", {{"targetId", target_}, {"flatten", true}}, {})["sessionId"].toString();
    return !session_.isEmpty();
  }
  ~PageSession() {
    // The browser is asked to close, given five seconds, and killed if it is still running.
    pipe_.Send("Browser.close");
    if (!pipe_.WaitForFinished(5000)) pipe_.Kill();
  }

  // The value of a script expression in the page, a promise's when it is one.
  QJsonValue Evaluate(const QString& expression) {
    const QJsonObject reply = Call(
        "Runtime.evaluate", {{"expression", expression}, {"awaitPromise", true}, {"returnByValue", true}}, session_);
    // With returnByValue, the value comes back as plain JSON. An unanswered call gives an empty
    // object, so the value is then undefined.
    return reply["result"].toObject()["value"];
  }

 private:
  QJsonObject Call(const QString& method, const QJsonObject& params, const QString& session) {
    // Send returns the request's id, and the loop waits for the reply with that id.
    const int id = pipe_.Send(method, params, session);
    QElapsedTimer clock;
    clock.start();
    // Events are pumped until the reply arrives, a minute passes, or the browser exits.
    while (!replies_.contains(id) && clock.elapsed() < 60000 && pipe_.running())
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // On timeout this returns an empty object. The error half of the reply is not returned.
    return replies_.value(id).first;
  }

  QTemporaryDir profile_;
  DevToolsPipe pipe_;
  QString target_;
  QString session_;
  // Replies by request id, each holding the result and the error text.
  QHash<int, QPair<QJsonObject, QString>> replies_;
};

TEST(BrowserReplay, EveryFrameInChromiumMatchesTheDesktopPlayer) {
  // Looks through PATH for a browser program that the predicate finds executable.
  const auto program = FindBrowserProgram(qEnvironmentVariable("PATH").toStdString(), [](const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).isExecutable();
  });
  ASSERT_TRUE(program) << "no Chromium on PATH; scripts/deps installs it";
  WebReplayFolder folder;
  for (const auto& c : WebReplayFolder::Cases()) {
    // A fresh browser, with its own profile folder, for each case.
    PageSession page;
    const QString url = QUrl::fromLocalFile(QString::fromStdString(folder.dir.dir() + c.page)).toString();
    ASSERT_TRUE(page.Open(QString::fromStdString(*program), url));
    // The script defines the interface as soon as it has run.
    QElapsedTimer clock;
    clock.start();
    // Evaluation may run before the player's script has, so the type is polled for up to 30
    // seconds.
    while (page.Evaluate("typeof window.zarnoPlayer").toString() != "object" && clock.elapsed() < 30000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    const std::string log = folder.dir.Read(c.log);
    // The log is passed as the only element of a JSON array and read back with [0], so its
    // newlines and quotes arrive escaped as a script string.
    const QJsonValue result = page.Evaluate(
        "window.zarnoPlayer.replay(" +
        QString::fromUtf8(QJsonDocument(QJsonArray{QString::fromStdString(log)}).toJson(QJsonDocument::Compact)) +
        "[0])");
    ASSERT_TRUE(result.isObject()) << c.page << " " << c.log;
    // The Qt JSON is rewritten as text and parsed again, so that TraceOf can read it like the
    // other players' output.
    const auto json = nlohmann::json::parse(QJsonDocument(result.toObject()).toJson().toStdString());
    // Compares outcome, frames, score, the final hash and then each frame's hash with the command
    // line's trace.
    ExpectSameTrace(TraceOf(json), CliTrace(folder.dir, c.page, c.log), c.page + " " + c.log);
  }
}

TEST(BrowserReplay, APageWithoutItsPicturesSaysWhatIsMissing) {
  const auto program = FindBrowserProgram(qEnvironmentVariable("PATH").toStdString(), [](const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).isExecutable();
  });
  ASSERT_TRUE(program) << "no Chromium on PATH; scripts/deps installs it";
  // With no pictures in the folder, the player lists what it could not load.
  WebReplayFolder folder; // the player's files and pages, but no pictures
  PageSession page;
  ASSERT_TRUE(page.Open(QString::fromStdString(*program),
                        QUrl::fromLocalFile(QString::fromStdString(folder.dir.dir() + "game.htm")).toString()));
  QElapsedTimer clock;
  clock.start();
  QString missing;
  // The attribute may fill in over time, so it is polled until four .gif names show up or 30
  // seconds pass.
  while (missing.count(".gif") < 4 && clock.elapsed() < 30000) {
    missing = page.Evaluate("(document.querySelector('canvas.zarno-player') || {getAttribute: () => ''})"
                            ".getAttribute('data-missing') || ''")
                  .toString();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
  }
  for (const char* picture : {"pattern.gif", "title.gif", "ending.gif", "gameover.gif"})
    EXPECT_TRUE(missing.contains(picture)) << missing.toStdString();
}

} // namespace
} // namespace zt::test
