/*
 * Performs one HTTP request on a QSslSocket inside a private event loop: Run starts the connection
 * and blocks in the loop until End quits it. Socket signals move the state through lookup,
 * connecting, request sent and receiving, and each phase re-arms one single-shot timer with the
 * connect or read time-out. Every handler returns at once when ended_ is set, so the first of
 * Closed or Fail decides the outcome.
 */
#include "net/InternalInetpas.h"

#include "net/TlsTrust.h"
#include "net/core/HttpMessages.h"
#include "net/core/HttpRequest.h"

#include <algorithm>
#include <cerrno>

namespace zt {
namespace {

using SocketErrorKind = QAbstractSocket::SocketError;

// The code shown with a socket error: the system's error number where the
// failure has one, else a number of the socket layer's own above 1000.
int ErrorCode(SocketErrorKind kind) {
  // For example, ConnectionRefusedError gives ECONNREFUSED, while an unlisted kind such as
  // HostNotFoundError (enum value 2) gives 1002.
  switch (kind) {
    case SocketErrorKind::ConnectionRefusedError: return ECONNREFUSED;
    case SocketErrorKind::RemoteHostClosedError: return ECONNRESET;
    case SocketErrorKind::SocketAccessError: return EACCES;
    case SocketErrorKind::SocketResourceError: return EMFILE;
    case SocketErrorKind::SocketTimeoutError: return ETIMEDOUT;
    case SocketErrorKind::NetworkError: return ENETUNREACH;
    case SocketErrorKind::AddressInUseError: return EADDRINUSE;
    case SocketErrorKind::SocketAddressNotAvailableError: return EADDRNOTAVAIL;
    default: return 1000 + static_cast<int>(kind);
  }
}

// Relies on the order of the state numbers. Every state up to kConnecting gives Connecting, and
// kFailed (-1) counts among them. Request sent and receiving give Receiving, and only kFinished
// gives General.
SocketPhase PhaseOf(SocketErrorKind kind, int state) {
  if (kind == SocketErrorKind::HostNotFoundError) return SocketPhase::Lookup;
  if (state <= InternalInetpas::kConnecting) return SocketPhase::Connecting;
  if (state <= InternalInetpas::kReceiving) return SocketPhase::Receiving;
  return SocketPhase::General;
}

} // namespace

InternalInetpas::InternalInetpas(UrlParts url, int connectTimeoutMs, int readTimeoutMs)
    : url_(std::move(url)), connectTimeoutMs_(connectTimeoutMs), readTimeoutMs_(readTimeoutMs) {
  timer_.setSingleShot(true);
  timer_.setInterval(connectTimeoutMs_);
  connect(&timer_, &QTimer::timeout, this, &InternalInetpas::TimedOut);
  connect(&socket_, &QAbstractSocket::stateChanged, this, &InternalInetpas::SocketStateChanged);
  // With TLS, the request is sent only after the handshake completes, not when the TCP connection
  // opens.
  connect(&socket_, url_.tls ? &QSslSocket::encrypted : &QAbstractSocket::connected, this, &InternalInetpas::Connected);
  connect(&socket_, &QIODevice::readyRead, this, &InternalInetpas::DataArrived);
  connect(&socket_, &QAbstractSocket::disconnected, this, &InternalInetpas::Closed);
  connect(&socket_, &QAbstractSocket::errorOccurred, this, &InternalInetpas::SocketError);
  connect(&socket_, &QSslSocket::sslErrors, this,
          [this](const QList<QSslError>& errors) { certificateErrors_ = errors; });
}

void InternalInetpas::Run() {
  state_ = kIdle;
  // Out-of-range ports fail before any socket work, so the cast below cannot truncate; 70000 gives
  // an EINVAL message.
  if (url_.port < 1 || url_.port > 65535) {
    Fail(SocketErrorMessage(EINVAL, SocketPhase::Connecting));
    return;
  }
  const QString host = QString::fromStdString(url_.host);
  const auto port = static_cast<quint16>(url_.port);
  if (url_.tls) {
    socket_.setSslConfiguration(TrustingSslConfiguration());
    socket_.connectToHostEncrypted(host, port);
  } else {
    socket_.connectToHost(host, port);
  }
  // If a handler already ended the fetch during the connect call, the loop is skipped; quit before
  // exec would not stop it.
  if (!ended_) loop_.exec();
  // The event loop also ends when the program quits.
  if (!ended_) Fail(SocketErrorMessage(ErrorCode(SocketErrorKind::UnknownSocketError), SocketPhase::General));
  timer_.stop();
  socket_.abort();
}

void InternalInetpas::EnterPhase(int state, int milliseconds) {
  state_ = state;
  timer_.start(milliseconds);
}

void InternalInetpas::SocketStateChanged(QAbstractSocket::SocketState socketState) {
  if (ended_) return;
  if (socketState == QAbstractSocket::HostLookupState) {
    timer_.stop();
    EnterPhase(kLookingUp, connectTimeoutMs_);
  } else if (socketState == QAbstractSocket::ConnectingState) {
    timer_.stop();
    EnterPhase(kConnecting, connectTimeoutMs_);
  }
}

void InternalInetpas::Connected() {
  if (ended_) return;
  timer_.stop();
  const std::string request = HttpRequestText(url_);
  // The read time-out now covers the wait for the first response bytes.
  socket_.write(request.data(), static_cast<qint64>(request.size()));
  EnterPhase(kRequestSent, readTimeoutMs_);
}

void InternalInetpas::DataArrived() {
  if (ended_) return;
  timer_.stop();
  // Read into one buffer kept for the whole fetch: no allocation per block.
  block_.resize(static_cast<std::size_t>(std::max<qint64>(socket_.bytesAvailable(), 0)));
  const qint64 got = socket_.read(block_.data(), static_cast<qint64>(block_.size()));
  response_.AppendBlock(std::string_view(block_.data(), static_cast<std::size_t>(std::max<qint64>(got, 0))));
  EnterPhase(kReceiving, readTimeoutMs_);
  if (onBlock) onBlock(response_.header().size() + response_.body().size());
}

void InternalInetpas::Closed() {
  if (ended_) return;
  timer_.stop();
  // Bytes that came with the close are the last block.
  if (socket_.bytesAvailable() > 0) DataArrived();
  // Stopped again because DataArrived re-armed the timer for the receiving phase.
  timer_.stop();
  state_ = kFinished;
  End();
}

void InternalInetpas::SocketError(QAbstractSocket::SocketError socketError) {
  // The server closing the connection ends a response; "disconnected" follows.
  if (ended_ || socketError == SocketErrorKind::RemoteHostClosedError) return;
  timer_.stop();
  const int code = ErrorCode(socketError);
  // Certificate errors take precedence over the socket error that follows them, and are listed one
  // per CRLF-separated line.
  if (!certificateErrors_.isEmpty()) {
    std::string detail;
    for (const QSslError& error : certificateErrors_) {
      if (!detail.empty()) detail += "\r\n";
      detail += error.errorString().toStdString();
    }
    Fail(CertificateErrorMessage(code, detail));
    return;
  }
  Fail(SocketErrorMessage(code, PhaseOf(socketError, state_)));
}

void InternalInetpas::TimedOut() {
  if (ended_) return;
  Fail(TimeoutMessage(state_));
}

void InternalInetpas::Fail(std::string message) {
  error_ = std::move(message);
  state_ = kFailed;
  End();
}

void InternalInetpas::End() {
  // Set before quitting, so any handler that runs afterwards does nothing.
  ended_ = true;
  timer_.stop();
  loop_.quit();
}

} // namespace zt
