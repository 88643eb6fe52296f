/*
 * Tests DevToolsPipe against a Python script that plays the browser's side, reading NUL-terminated
 * JSON commands on descriptor 3 and writing NUL-terminated replies and events on descriptor 4.
 * SetUp connects all four of the pipe's signals to lambdas that fill Received, then starts the
 * script. Each test sends commands and waits with WaitUntil for replies, events, disconnection or
 * finish. Without python3 the tests are skipped.
 */
#include "app/testplay/DevToolsPipe.h"

#include "EventWait.h"

#include <QJsonArray>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace zt::test {
namespace {

// A stand-in browser: reads commands from descriptor 3 and answers on 4.
// "Echo.*" is answered with its method, parameters and session, preceded by
// an event, both in one write; the reply is sent in two halves apart so the
// reader must join them. "Fail.*" gets an error; "Browser.close" ends it.
const char* const kFakeBrowser = R"(
import json, os
commands, out = os.fdopen(3, 'rb', 0), 4
pending = b''
while True:
    data = commands.read(65536)
    if not data:
        break
    pending += data
    while b'\0' in pending:
        text, pending = pending.split(b'\0', 1)
        m = json.loads(text)
        if m['method'] == 'Browser.close':
            os._exit(0)
        if m['method'].startswith('Fail.'):
            os.write(out, json.dumps({'id': m['id'], 'error': {'code': -32000, 'message': 'no such thing'}}).encode() + b'\0')
            continue
        event = json.dumps({'method': 'Fake.seen', 'params': {'of': m['method']}, 'sessionId': m.get('sessionId', '')})
        reply = json.dumps({'id': m['id'], 'result': {'method': m['method'], 'params': m['params']}}).encode() + b'\0'
        os.write(out, event.encode() + b'\0' + reply[:5])
        os.write(out, reply[5:])
)";

// ids, results and errors each grow by one per reply, so the same index always describes the same
// reply. Each event is flattened to "method of session".
struct Received {
  QList<int> ids;
  QList<QJsonObject> results;
  QStringList errors;
  QStringList events;
  int disconnects = 0;
  int finishes = 0;
};

class DevToolsPipeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    python = QStandardPaths::findExecutable("python3");
    if (python.isEmpty()) GTEST_SKIP() << "python3 is needed for the stand-in browser";
    // All signals are connected before Start, so no early reply or event is missed.
    QObject::connect(&pipe, &DevToolsPipe::replied, [this](int id, const QJsonObject& result, const QString& error) {
      got.ids << id;
      got.results << result;
      got.errors << error;
    });
    QObject::connect(&pipe, &DevToolsPipe::eventReceived,
                     [this](const QString& method, const QJsonObject& params, const QString& session) {
                       got.events << method + " " + params.value("of").toString() + " " + session;
                     });
    QObject::connect(&pipe, &DevToolsPipe::disconnected, [this] { ++got.disconnects; });
    QObject::connect(&pipe, &DevToolsPipe::finished, [this] { ++got.finishes; });
    // An ASSERT failing in SetUp skips the test body. errorString explains why the start failed.
    ASSERT_TRUE(pipe.Start(python, {"-c", kFakeBrowser})) << pipe.errorString().toStdString();
  }

  QString python;
  DevToolsPipe pipe;
  Received got;
};

TEST_F(DevToolsPipeTest, RepliesCarryTheirCommandsIdAndEventsTheirSession) {
  // Send returns each command's id, and the ids must increase in sending order. The third command
  // has no parameters and no session.
  const int first = pipe.Send("Echo.one", {{"n", 1}});
  const int second = pipe.Send("Echo.two", {{"list", QJsonArray{1, 2}}}, "S1");
  const int failed = pipe.Send("Fail.three");
  EXPECT_LT(first, second);
  EXPECT_LT(second, failed);
  ASSERT_TRUE(WaitUntil([&] { return got.ids.size() == 3; }));
  // Replies arrive in sending order because the script answers one command at a time. Each reply's
  // id matches the id Send returned for its command.
  EXPECT_EQ(got.ids, (QList<int>{first, second, failed}));
  EXPECT_EQ(got.results[0].value("method").toString(), "Echo.one");
  EXPECT_EQ(got.results[0].value("params").toObject().value("n").toInt(), 1);
  EXPECT_EQ(got.results[1].value("params").toObject().value("list").toArray(), (QJsonArray{1, 2}));
  // Successful replies carry an empty error string, and only the Fail command gets the script's
  // error message.
  EXPECT_EQ(got.errors, (QStringList{"", "", "no such thing"}));
  // The first command had no session, so its event ends in an empty session, which leaves a
  // trailing blank. Fail commands produce no event.
  EXPECT_EQ(got.events, (QStringList{"Fake.seen Echo.one ", "Fake.seen Echo.two S1"}));
  EXPECT_EQ(got.disconnects, 0);
}

TEST_F(DevToolsPipeTest, TheBrowserEndingClosesThePipeOnce) {
  // Browser.close makes the script exit. The pipe must emit finished once and disconnected once,
  // and a later Send returns -1.
  pipe.Send("Browser.close");
  ASSERT_TRUE(WaitUntil([&] { return got.finishes == 1 && !pipe.running(); }));
  EXPECT_EQ(got.disconnects, 1);
  EXPECT_EQ(pipe.Send("Echo.late"), -1);
}

TEST_F(DevToolsPipeTest, AKilledBrowserClosesThePipeAndANewOneCanStart) {
  // Start refuses while a process is still running.
  EXPECT_FALSE(pipe.Start(python, {"-c", kFakeBrowser})) << "one browser at a time";
  // After Kill, both end signals fire once and the pipe can start a fresh process that answers
  // normally.
  pipe.Kill();
  ASSERT_TRUE(WaitUntil([&] { return got.finishes == 1 && got.disconnects == 1; }));
  ASSERT_TRUE(pipe.Start(python, {"-c", kFakeBrowser}));
  pipe.Send("Echo.again");
  ASSERT_TRUE(WaitUntil([&] { return got.ids.size() == 1; }));
  EXPECT_EQ(got.results[0].value("method").toString(), "Echo.again");
}

} // namespace
} // namespace zt::test
