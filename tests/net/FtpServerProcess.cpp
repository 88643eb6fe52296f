#include "FtpServerProcess.h"

#include <stdexcept>

namespace zt::test {

FtpServerProcess::FtpServerProcess(const QString& script, const QStringList& arguments) {
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // Not the test's own folder, which a test before may have removed.
  process_.setWorkingDirectory(ZT_NET_TEST_DIR);
  // Debian's interpreter, which has the packaged server library.
  process_.start("/usr/bin/python3", QStringList{QString(ZT_NET_TEST_DIR "/") + script} + arguments);
  while (!process_.canReadLine()) {
    if (!process_.waitForReadyRead(20000)) throw std::runtime_error("the test FTP server did not start");
  }
  bool ok = false;
  port_ = static_cast<std::uint16_t>(process_.readLine().trimmed().toUInt(&ok));
  if (!ok) throw std::runtime_error("the test FTP server announced no port");
}

FtpServerProcess::~FtpServerProcess() {
  process_.closeWriteChannel(); // the servers stop when their input closes
  if (!process_.waitForFinished(5000)) {
    process_.kill();
    process_.waitForFinished(5000);
  }
}

} // namespace zt::test
