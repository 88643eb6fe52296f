#pragma once
// A self-signed certificate for 127.0.0.1 made with `openssl` in a folder of
// the test, and SSL_CERT_FILE pointed at a file of trusted certificates
// while a test runs.

#include "support/TempDir.h"

#include <QSslCertificate>
#include <QSslKey>

#include <string>

namespace zt::test {

struct TestCertificate {
  // Makes "<name>.pem" and "<name>.key" in `folder`.
  TestCertificate(const TempDir& folder, const std::string& name);
  std::string certificateFile;
  QSslCertificate certificate;
  QSslKey key;
};

class TrustedCertificates {
 public:
  explicit TrustedCertificates(const std::string& file);
  ~TrustedCertificates();
  TrustedCertificates(const TrustedCertificates&) = delete;
  TrustedCertificates& operator=(const TrustedCertificates&) = delete;
};

} // namespace zt::test
