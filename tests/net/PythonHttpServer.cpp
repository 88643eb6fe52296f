#include "PythonHttpServer.h"

#include <QRegularExpression>

#include <stdexcept>

namespace zt::test {

PythonHttpServer::PythonHttpServer(const std::string& folder) {
  // Started in the folder: the test's current folder may be gone already.
  process_.setWorkingDirectory(QString::fromStdString(folder));
  // The server logs every request to its standard error. Nothing reads that
  // while a test or benchmark waits on another process, so a full pipe would
  // stop the server in the middle of a response: the log goes nowhere.
  process_.setStandardErrorFile(QProcess::nullDevice());
  // Port 0: the system picks a free port, which the server prints.
  process_.start("python3", {"-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory",
                             QString::fromStdString(folder)});
  const QRegularExpression portLine("port (\\d+)");
  QString output;
  while (process_.waitForReadyRead(10000)) {
    output += QString::fromUtf8(process_.readAllStandardOutput());
    if (const auto match = portLine.match(output); match.hasMatch()) {
      port_ = match.captured(1).toInt();
      return;
    }
  }
  throw std::runtime_error("python3 http.server did not start: " + output.toStdString() +
                           process_.errorString().toStdString());
}

PythonHttpServer::~PythonHttpServer() {
  process_.kill();
  process_.waitForFinished(5000);
}

} // namespace zt::test
