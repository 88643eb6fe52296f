#pragma once
// A test FTP server (one of the Python scripts beside the tests) running on
// 127.0.0.1 for the life of the object.

#include <QProcess>
#include <QStringList>

#include <cstdint>

namespace zt::test {

class FtpServerProcess {
 public:
  // `script` is a file name in the tests' folder; throws when it does not
  // start or announce its port.
  FtpServerProcess(const QString& script, const QStringList& arguments);
  ~FtpServerProcess();
  FtpServerProcess(const FtpServerProcess&) = delete;
  FtpServerProcess& operator=(const FtpServerProcess&) = delete;

  std::uint16_t port() const { return port_; }

 private:
  QProcess process_;
  std::uint16_t port_ = 0;
};

} // namespace zt::test
