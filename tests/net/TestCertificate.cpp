/*
 * Runs `openssl` to make a key and self-signed certificate as files, then loads both into Qt
 * objects; TrustedCertificates sets SSL_CERT_FILE for its lifetime.
 */
#include "TestCertificate.h"

#include <QFile>
#include <QProcess>

#include <cstdlib>
#include <stdexcept>

namespace zt::test {
namespace {

QByteArray ReadAll(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path);
  return file.readAll();
}

} // namespace

TestCertificate::TestCertificate(const TempDir& folder, const std::string& name)
    : certificateFile(folder.file(name + ".pem")) {
  const std::string keyFile = folder.file(name + ".key");
  QProcess openssl;
  openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                            "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                            QString::fromStdString(keyFile), "-out", QString::fromStdString(certificateFile)});
  // A run that does not end within 30 seconds, or that exits with a nonzero code, throws with
  // openssl's error output.
  if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
    throw std::runtime_error("openssl failed: " + openssl.readAllStandardError().toStdString());
  certificate = QSslCertificate(ReadAll(certificateFile), QSsl::Pem);
  key = QSslKey(ReadAll(keyFile), QSsl::Ec, QSsl::Pem);
}

// Overwrites any earlier value, and the destructor removes the variable rather than restoring it.
TrustedCertificates::TrustedCertificates(const std::string& file) { ::setenv("SSL_CERT_FILE", file.c_str(), 1); }

TrustedCertificates::~TrustedCertificates() { ::unsetenv("SSL_CERT_FILE"); }

} // namespace zt::test
