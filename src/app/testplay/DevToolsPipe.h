#pragma once
// A browser started with its debugging protocol on descriptors 3 (commands
// in) and 4 (replies and events out) instead of a network port, so no other
// program can reach it. Messages are JSON texts each ended by a NUL byte.
// Commands carry increasing ids; the reply to one carries the same id.

#include <QJsonObject>
#include <QObject>
#include <QProcess>
#include <QString>

class QLocalSocket;

namespace zt {

class DevToolsPipe : public QObject {
  Q_OBJECT

 public:
  explicit DevToolsPipe(QObject* parent = nullptr);
  // A browser still running is killed.
  ~DevToolsPipe() override;

  // Starts `program`; false (see errorString) when it could not be started.
  // One program at a time: false while one runs.
  bool Start(const QString& program, const QStringList& arguments);
  bool running() const;
  qint64 processId() const;
  QString errorString() const { return error_; }

  // Sends a command to the browser (an empty `session` addresses the browser
  // itself) and returns its id; -1 when the pipe is closed.
  int Send(const QString& method, const QJsonObject& params = {}, const QString& session = {});

  void Kill();
  // Waits up to `milliseconds` for the browser to end; true when it has.
  bool WaitForFinished(int milliseconds);

 signals:
  // The reply to command `id`: its result, or the browser's error message.
  void replied(int id, const QJsonObject& result, const QString& error);
  void eventReceived(const QString& method, const QJsonObject& params, const QString& session);
  // The pipe closed (the browser closed its end or ended); once per start.
  void disconnected();
  // The browser process ended.
  void finished();

 private:
  void ReadMessages();
  void Dispatch(const QByteArray& message);
  void CloseSocket();

  QProcess process_;
  QLocalSocket* socket_ = nullptr;
  QByteArray pending_; // bytes after the last complete message
  int nextId_ = 1;
  QString error_;
};

} // namespace zt
