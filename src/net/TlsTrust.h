#pragma once
// The certificates TLS connections trust.

#include <QSslConfiguration>

namespace zt {

// The default configuration with the system's certificate store plus, when
// the environment variable SSL_CERT_FILE names a file, the certificates in
// it, as OpenSSL-based tools do (that is also how a private or test
// authority is trusted). Peers are always verified.
QSslConfiguration TrustingSslConfiguration();

// The same, keeping the session it negotiates (sessionTicket()) so that
// further connections to the server can resume it; with `session`, resuming
// that one.
QSslConfiguration ResumableSslConfiguration(const QByteArray& session = {});

} // namespace zt
