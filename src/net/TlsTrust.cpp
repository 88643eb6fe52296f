/*
 * Builds the TLS configurations for connections: the system CA certificates plus any PEM
 * certificates in the file named by SSL_CERT_FILE, with peer verification on. The resumable
 * variant turns session persistence on so the socket records a ticket, and installs a given ticket
 * to resume that session.
 */
#include "net/TlsTrust.h"

#include <QSslCertificate>

#include <cstdlib>

namespace zt {

QSslConfiguration TrustingSslConfiguration() {
  // Read once: the store is large and does not change while the program runs.
  static const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
  QList<QSslCertificate> trusted = system;
  if (const char* file = std::getenv("SSL_CERT_FILE"); file && *file)
    trusted += QSslCertificate::fromPath(QString::fromLocal8Bit(file), QSsl::Pem);
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  configuration.setCaCertificates(trusted);
  configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
  return configuration;
}

QSslConfiguration ResumableSslConfiguration(const QByteArray& session) {
  QSslConfiguration configuration = TrustingSslConfiguration();
  configuration.setSslOption(QSsl::SslOptionDisableSessionPersistence, false);
  if (!session.isEmpty()) configuration.setSessionTicket(session);
  return configuration;
}

} // namespace zt
