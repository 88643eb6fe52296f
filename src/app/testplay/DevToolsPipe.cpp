#include "app/testplay/DevToolsPipe.h"

#include <QJsonDocument>
#include <QLocalSocket>

#include <utility>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zt {
namespace {

constexpr int kCommandDescriptor = 3; // the browser reads commands here
constexpr int kReplyDescriptor = 4;   // and writes replies and events here

} // namespace

DevToolsPipe::DevToolsPipe(QObject* parent) : QObject(parent) {
  process_.setStandardOutputFile(QProcess::nullDevice());
  process_.setStandardErrorFile(QProcess::nullDevice());
  connect(&process_, &QProcess::finished, this, [this] {
    CloseSocket();
    emit finished();
  });
}

DevToolsPipe::~DevToolsPipe() {
  process_.disconnect(this);
  if (running()) {
    process_.kill();
    process_.waitForFinished(5000);
  }
}

bool DevToolsPipe::Start(const QString& program, const QStringList& arguments) {
  if (process_.state() != QProcess::NotRunning) {
    error_ = QStringLiteral("ブラウザはもう動いています。");
    return false;
  }
  // One connected socket pair serves as both pipes: the child's end becomes
  // descriptors 3 and 4. A socket rather than two pipes so that writing
  // after the browser ended fails instead of raising SIGPIPE.
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    error_ = QStringLiteral("ブラウザとの通信路を作れません。");
    return false;
  }
  const int childEnd = ends[1];
  process_.setChildProcessModifier([childEnd] {
    // Runs in the child between fork and exec. dup2 leaves the new
    // descriptors open across exec; the end is moved out of the way first
    // when it already sits on 3 or 4.
    int end = childEnd;
    if (end == kCommandDescriptor || end == kReplyDescriptor) end = ::fcntl(end, F_DUPFD_CLOEXEC, 5);
    ::dup2(end, kCommandDescriptor);
    ::dup2(end, kReplyDescriptor);
  });
  process_.start(program, arguments);
  const bool started = process_.waitForStarted();
  ::close(childEnd);
  if (!started) {
    ::close(ends[0]);
    error_ = process_.errorString();
    return false;
  }
  pending_.clear();
  socket_ = new QLocalSocket(this);
  socket_->setSocketDescriptor(ends[0]);
  connect(socket_, &QLocalSocket::readyRead, this, &DevToolsPipe::ReadMessages);
  connect(socket_, &QLocalSocket::disconnected, this, &DevToolsPipe::CloseSocket);
  return true;
}

bool DevToolsPipe::running() const { return process_.state() != QProcess::NotRunning; }

qint64 DevToolsPipe::processId() const { return process_.processId(); }

int DevToolsPipe::Send(const QString& method, const QJsonObject& params, const QString& session) {
  if (!socket_) return -1;
  const int id = nextId_++;
  QJsonObject message{{"id", id}, {"method", method}, {"params", params}};
  if (!session.isEmpty()) message.insert("sessionId", session);
  socket_->write(QJsonDocument(message).toJson(QJsonDocument::Compact) + '\0');
  // Sent now, not when the event loop next runs: the caller may wait for
  // the browser without it.
  socket_->flush();
  return id;
}

void DevToolsPipe::Kill() {
  if (running()) process_.kill();
}

bool DevToolsPipe::WaitForFinished(int milliseconds) { return !running() || process_.waitForFinished(milliseconds); }

void DevToolsPipe::ReadMessages() {
  if (!socket_ || !socket_->isOpen()) return;
  pending_ += socket_->readAll();
  qsizetype end;
  while ((end = pending_.indexOf('\0')) >= 0) {
    const QByteArray message = pending_.left(end);
    pending_.remove(0, end + 1);
    Dispatch(message);
    if (!socket_) return; // a handler closed the pipe
  }
}

void DevToolsPipe::Dispatch(const QByteArray& message) {
  const QJsonObject object = QJsonDocument::fromJson(message).object();
  const QString session = object.value("sessionId").toString();
  if (object.contains("id")) {
    const QString error = object.value("error").toObject().value("message").toString();
    emit replied(object.value("id").toInt(), object.value("result").toObject(), error);
  } else if (object.contains("method")) {
    emit eventReceived(object.value("method").toString(), object.value("params").toObject(), session);
  }
}

void DevToolsPipe::CloseSocket() {
  if (!socket_) return;
  ReadMessages(); // what arrived before the end is still delivered
  if (!socket_) return;
  QLocalSocket* socket = std::exchange(socket_, nullptr);
  socket->disconnect(this);
  socket->abort();
  socket->deleteLater();
  emit disconnected();
}

} // namespace zt
