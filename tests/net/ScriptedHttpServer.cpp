/*
 * Serves a scripted reply over plain TCP or TLS on a port the system picks. incomingConnection
 * keeps only the newest socket in socket_, and RequestBytesArrived, ClientReceivedBlock and
 * SendNext all act on it. request_, next_ and answering_ belong to the server, so they carry over
 * from one connection to the next.
 */
#include "ScriptedHttpServer.h"

#include <QSslSocket>

namespace zt::test {

ScriptedHttpServer::ScriptedHttpServer(Script script) : script_(std::move(script)) { listen(QHostAddress::LocalHost); }

void ScriptedHttpServer::UseTls(const QSslCertificate& certificate, const QSslKey& key) {
  certificate_ = certificate;
  key_ = key;
}

std::string ScriptedHttpServer::url(const std::string& path) const {
  return std::string(certificate_.isNull() ? "http" : "https") + "://127.0.0.1:" + std::to_string(port()) + path;
}

void ScriptedHttpServer::incomingConnection(qintptr descriptor) {
  socket_ = new QSslSocket(this);
  socket_->setSocketDescriptor(descriptor);
  if (!script_.answer) return;
  connect(socket_, &QIODevice::readyRead, this, &ScriptedHttpServer::RequestBytesArrived);
  if (!certificate_.isNull()) {
    socket_->setLocalCertificate(certificate_);
    socket_->setPrivateKey(key_);
    socket_->startServerEncryption();
  }
}

void ScriptedHttpServer::RequestBytesArrived() {
  const QByteArray bytes = socket_->readAll();
  request_.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  // answering_ makes request bytes that arrive after the blank line only add to request_; they
  // never start a second send.
  if (answering_ || request_.find("\r\n\r\n") == std::string::npos) return;
  answering_ = true;
  SendNext();
}

void ScriptedHttpServer::ClientReceivedBlock() {
  if (answering_) SendNext();
}

void ScriptedHttpServer::SendNext() {
  if (next_ < script_.blocks.size()) {
    const std::string& block = script_.blocks[next_++];
    socket_->write(block.data(), static_cast<qint64>(block.size()));
    socket_->flush();
    // The last block falls through when closeAtEnd is set, so the close follows in the same call;
    // with no blocks at all, the first call closes at once.
    if (next_ < script_.blocks.size() || !script_.closeAtEnd) return;
  }
  if (script_.closeAtEnd && next_ == script_.blocks.size()) {
    ++next_; // closed once
    socket_->disconnectFromHost();
  }
}

} // namespace zt::test
