/*
 * Drives one FTP session over a control channel and opens a fresh data channel for each listing or
 * transfer. Public operations check CheckReady, then do their exchange inside Run, which marks the
 * client busy so a request from an event handler fails with kFtpBusy, and which turns a broken
 * link into the operation's error and drops the connection. SetConnected logs in, optionally with
 * explicit TLS, and records the mode and TLS peer name later data channels must match. Transfers
 * set the type, open the data channel before their command, and end by waiting for the final
 * reply.
 */
#include "net/FtpClient.h"

#include "formats/FileError.h"
#include "formats/TextFile.h"
#include "net/FtpControlChannel.h"
#include "net/FtpDataChannel.h"
#include "net/FtpLinkError.h"
#include "net/core/FtpDataAddress.h"
#include "net/core/FtpError.h"
#include "net/core/FtpReply.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace zt {
namespace {

// Uploads go out in blocks of this size, with the event loop run between blocks so handlers can
// set cancel; a 10000-byte file goes as 6144 then 3856 bytes.
constexpr std::size_t kUploadBlock = 6144;

// Restores the transfer mode when a transfer ends, however it ends.
class FileModeScope {
 public:
  // Puts the per-file mode into the public fileMode only for one transfer and restores the user's
  // setting on every exit, including exceptions.
  FileModeScope(FtpFileMode& mode, FtpFileMode inUse) : mode_(mode), saved_(mode) { mode_ = inUse; }
  ~FileModeScope() { mode_ = saved_; }
  FileModeScope(const FileModeScope&) = delete;
  FileModeScope& operator=(const FileModeScope&) = delete;

 private:
  FtpFileMode& mode_;
  FtpFileMode saved_;
};

// Marks the client busy while one operation talks to the server.
class BusyScope {
 public:
  // Clears busy_ on every exit from Run, exceptions included, so a failed operation does not lock
  // out later ones.
  explicit BusyScope(bool& busy) : busy_(busy) { busy_ = true; }
  ~BusyScope() { busy_ = false; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  bool& busy_;
};

void Fire(const std::function<void()>& event) {
  if (event) event();
}

void Fire(const std::function<void(FtpProgress&)>& event, FtpProgress& progress) {
  if (event) event(progress);
}

// The directory named in a 257 reply: the text between the first quote and
// its partner, with doubled quotes standing for one.
std::optional<std::string> QuotedDirectory(const std::string& line) {
  const std::size_t open = line.find('"');
  if (open == std::string::npos) return std::nullopt;
  std::string name;
  for (std::size_t i = open + 1; i < line.size(); ++i) {
    if (line[i] != '"') {
      name += line[i];
      continue;
    }
    if (i + 1 < line.size() && line[i + 1] == '"') {
      name += '"';
      ++i;
      continue;
    }
    return name;
  }
  return std::nullopt;
}

// Some servers answer a listing of an empty directory with this refusal.
bool SaysNoFiles(const FtpReply& reply) {
  std::string text = reply.Text();
  // Lowercased so the phrase matches whatever case the server used; the code must also be 450 or
  // 550, so a preliminary reply mentioning it is not taken as an empty listing.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return (reply.code == 450 || reply.code == 550) && text.find("no files found") != std::string::npos;
}

} // namespace

FtpClient::FtpClient() : control_(std::make_unique<FtpControlChannel>()) {}

FtpClient::~FtpClient() { Close(); }

void FtpClient::Close() {
  // An operation that still waits (the client goes while its window does)
  // gets no QUIT in the middle of its exchange: the connection just ends.
  if (busy_) {
    control_->Close();
    connected_ = false;
  } else {
    SetConnected(false);
  }
  open_ = false;
}

void FtpClient::SetTimeout(FtpTimeout option, int milliseconds) {
  // The new value applies from the next wait, since each Command and Read is given the current
  // member.
  if (!open_) throw FtpError(kFtpNotInitialised);
  (option == FtpTimeout::Connect ? connectTimeoutMs_ : receiveTimeoutMs_) = milliseconds;
}

// A control channel that has closed makes the client report disconnected even while connected_ is
// still set.
bool FtpClient::IsConnected() const { return connected_ && control_->IsOpen(); }

void FtpClient::CheckReady() const {
  if (!open_) throw FtpError(kFtpNotInitialised);
  if (!IsConnected()) throw FtpError(kFtpNotConnected);
}

FtpReply FtpClient::Command(const std::string& line) { return control_->Command(line, receiveTimeoutMs_); }

void FtpClient::Run(const char* failure, const std::function<void()>& step) {
  // Waits run the event loop, so a window may ask for another operation
  // meanwhile; its commands would mix with this one's on the connection.
  if (busy_) throw FtpError(kFtpBusy);
  const BusyScope busy(busy_);
  try {
    // An FtpError thrown by step passes through unchanged and keeps the session; only FtpLinkError
    // is converted and ends it.
    step();
  } catch (const FtpLinkError& e) {
    // The session's state is unknown after a broken wait: start afresh.
    control_->Close();
    connected_ = false;
    throw FtpError(failure, e.what());
  }
}

void FtpClient::SetConnected(bool connected) {
  if (busy_) throw FtpError(kFtpBusy);
  // Asking to disconnect when already disconnected still clears connected_, so a flag left set
  // over a closed control channel is reset.
  if (connected == IsConnected()) {
    if (!connected) connected_ = false;
    return;
  }
  if (!connected) {
    // onDisConnect fires before QUIT is sent, onDisConnected only after the channel is closed.
    Fire(onDisConnect);
    try {
      Command("QUIT");
    } catch (const FtpLinkError&) {
      // A session that is already gone closes all the same.
    }
    control_->Close();
    connected_ = false;
    Fire(onDisConnected);
    return;
  }
  if (!open_) throw FtpError(kFtpCannotConnect, "the client is not open");
  Fire(onConnect);
  // A new session starts with no known transfer type and no refused data commands, so the first
  // transfer sends TYPE and every data command is tried afresh.
  type_.reset();
  refusedCommands_.clear();
  // connected_ is set only when Login returns; a broken link inside it closes the channel and
  // becomes kFtpCannotConnect.
  Run(kFtpCannotConnect, [this] { Login(); });
  connected_ = true;
  Fire(onConnected);
}

void FtpClient::Login() {
  const QString host = QString::fromStdString(StripScheme(address));
  session_ = {passive, tls ? StripScheme(address) : std::string()};
  // Closes the channel before throwing, because Run lets FtpError through without closing
  // anything.
  const auto refuse = [this](const FtpReply& reply) {
    control_->Close();
    throw FtpError(kFtpCannotConnect, reply.Text());
  };
  control_->Connect(host, static_cast<quint16>(port), connectTimeoutMs_);
  const FtpReply welcome = control_->Read(receiveTimeoutMs_);
  if (welcome.code != 220) refuse(welcome);
  if (tls) {
    const FtpReply auth = Command("AUTH TLS");
    if (auth.code != 234) refuse(auth);
    control_->StartTls(host, receiveTimeoutMs_);
  }
  FtpReply reply = Command("USER " + userName);
  // 331 asks for the password; 230 or 202 after USER alone skips PASS, and any other final code
  // refuses the login.
  if (reply.code == 331) reply = Command("PASS " + password);
  if (reply.code != 230 && reply.code != 202) refuse(reply);
  if (tls) {
    // Both come after login and must succeed, so that every data channel of the session is
    // protected.
    if (const FtpReply pbsz = Command("PBSZ 0"); pbsz.Kind() != 2) refuse(pbsz);
    if (const FtpReply prot = Command("PROT P"); prot.Kind() != 2) refuse(prot);
  }
  // MLSD is used when any feature line after the first starts with " MLSD" or " MLST"; a refused
  // FEAT leaves plain LIST.
  const FtpReply features = Command("FEAT");
  mlsd_ = false;
  if (features.Kind() == 2)
    for (std::size_t i = 1; i < features.lines.size(); ++i)
      if (features.lines[i].starts_with(" MLSD") || features.lines[i].starts_with(" MLST")) mlsd_ = true;
}

void FtpClient::SetCurrentDirectory(const std::string& directory) {
  CheckReady();
  Run(kFtpCannotSetDirectory, [&] {
    const FtpReply reply = directory == ".." ? Command("CDUP") : Command("CWD " + directory);
    if (reply.Kind() != 2) throw FtpError(kFtpCannotSetDirectory, reply.Text());
  });
  Fire(onChangeDirectory);
}

std::string FtpClient::GetCurrentDirectory() {
  CheckReady();
  std::string directory;
  Run(kFtpCannotGetDirectory, [&] {
    const FtpReply reply = Command("PWD");
    // Only a 257 reply is parsed, from its first line, and the name kept is cut to 256 bytes.
    const auto quoted = reply.code == 257 ? QuotedDirectory(reply.lines.front()) : std::nullopt;
    if (!quoted) throw FtpError(kFtpCannotGetDirectory, reply.Text());
    directory = quoted->substr(0, 256);
  });
  return directory;
}

void FtpClient::CreateDirectory(const std::string& name) {
  CheckReady();
  Run(kFtpCannotMakeDirectory, [&] {
    const FtpReply reply = Command("MKD " + name);
    if (reply.Kind() != 2) throw FtpError(kFtpCannotMakeDirectory, reply.Text());
  });
  Fire(onChangeDirectory);
}

void FtpClient::DeleteFile(const std::string& name) {
  CheckReady();
  Run(kFtpCannotDelete, [&] {
    const FtpReply reply = Command("DELE " + name);
    if (reply.Kind() != 2) throw FtpError(kFtpCannotDelete, reply.Text());
  });
  Fire(onChangeDirectory);
}

void FtpClient::SetType(FtpFileMode mode) {
  // TYPE is sent only when the mode differs from the session's; a refusal is an FtpLinkError, so
  // Run ends the session.
  if (type_ == mode) return;
  const FtpReply reply = Command(mode == FtpFileMode::Ascii ? "TYPE A" : "TYPE I");
  if (reply.Kind() != 2) throw FtpLinkError("the server refused the transfer type: " + reply.Text());
  type_ = mode;
}

std::optional<std::uint16_t> FtpClient::AskPassivePort(const std::string& command) {
  // A command refused with a 5xx reply is not asked again in this session; a 4xx reply is not
  // remembered and is parsed as it stands.
  if (refusedCommands_.count(command)) return std::nullopt;
  const FtpReply reply = Command(command);
  if (reply.Kind() == 5) {
    refusedCommands_.insert(command);
    return std::nullopt;
  }
  const std::string text = reply.lines.front();
  if (command == "EPSV") return ParseEpsvReply(text);
  // The address in the reply is not followed: the data connection goes to
  // the server of the control connection, which keeps a server from
  // pointing the client at another host (and works behind address
  // translation that reports an inner address).
  const auto hostPort = ParsePasvReply(text);
  if (!hostPort) return std::nullopt;
  return hostPort->port;
}

std::unique_ptr<FtpDataChannel> FtpClient::OpenDataChannel() {
  const QString peerName = QString::fromStdString(session_.tlsPeerName);
  auto channel = std::make_unique<FtpDataChannel>(FtpDataChannel::Timeouts{connectTimeoutMs_, receiveTimeoutMs_},
                                                  peerName, control_->tlsSession());
  const bool ipv6 = control_->peerAddress().protocol() == QAbstractSocket::IPv6Protocol;
  if (session_.passive) {
    // IPv6 servers know only EPSV; otherwise PASV first, EPSV when refused.
    const std::vector<std::string> commands =
        ipv6 ? std::vector<std::string>{"EPSV"} : std::vector<std::string>{"PASV", "EPSV"};
    // On IPv4 a server that refuses PASV with a 5xx reply gets EPSV, and later transfers of the
    // session go straight to EPSV.
    for (const std::string& command : commands) {
      if (const auto dataPort = AskPassivePort(command)) {
        channel->ConnectTo(control_->peerAddress(), *dataPort);
        return channel;
      }
    }
    throw FtpLinkError("the server refused passive mode");
  }
  // Active mode listens on the local address of the control connection, then announces it with
  // PORT, or EPRT when no PORT argument can be formed or PORT was refused.
  const QHostAddress local = control_->localAddress();
  const quint16 dataPort = channel->Listen(local);
  const auto portArgument = PortArgument(local.toString().toStdString(), dataPort);
  if (portArgument && !refusedCommands_.count("PORT")) {
    const FtpReply reply = Command("PORT " + *portArgument);
    if (reply.Kind() == 2) return channel;
    // A 4xx PORT reply is not remembered; either way EPRT is tried next.
    if (reply.Kind() == 5) refusedCommands_.insert("PORT");
  }
  const FtpReply reply = Command("EPRT " + EprtArgument(local.toString().toStdString(), ipv6, dataPort));
  if (reply.Kind() != 2) throw FtpLinkError("the server refused active mode: " + reply.Text());
  return channel;
}

std::unique_ptr<FtpDataChannel> FtpClient::StartTransfer(const std::string& command, const char* failure) {
  auto channel = OpenDataChannel();
  // The channel is connected or announced before the command; in active mode it accepts only after
  // the 1xx reply.
  const FtpReply reply = Command(command);
  if (reply.Kind() != 1) throw FtpError(failure, reply.Text());
  if (!session_.passive) channel->Accept();
  return channel;
}

void FtpClient::ExpectTransferDone(const char* failure) {
  // All bytes having moved is not enough: anything but a 2xx final reply fails the transfer.
  const FtpReply done = control_->Read(receiveTimeoutMs_);
  if (done.Kind() != 2) throw FtpError(failure, done.Text());
}

std::string FtpClient::ReceiveListing(bool mlsd) {
  SetType(FtpFileMode::Ascii);
  auto channel = OpenDataChannel();
  const FtpReply reply = Command(mlsd ? "MLSD" : "LIST");
  // An empty directory yields empty text, which parses to no entry.
  if (SaysNoFiles(reply)) return {};
  if (reply.Kind() != 1) throw FtpError(kFtpCannotList, reply.Text());
  if (!session_.passive) channel->Accept();
  std::string text = channel->ReceiveAll([](qint64) {});
  ExpectTransferDone(kFtpCannotList);
  return text;
}

void FtpClient::FindFiles() {
  CheckReady();
  std::vector<FtpEntry> entries;
  // Handlers run after Run returns, outside the busy state, so onFind may itself start another
  // operation.
  Run(kFtpCannotList, [&] { entries = ParseListing(ReceiveListing(mlsd_), mlsd_); });
  bool cancel = false;
  for (const FtpEntry& entry : entries) {
    if (onFind) onFind(entry, cancel);
    if (cancel) break;
  }
}

void FtpClient::Upload(const std::string& localPath, const std::string& remoteName) {
  CheckReady();
  std::string bytes;
  try {
    // The file is read whole before anything is sent, so an unreadable file fails before the
    // server is contacted.
    bytes = ReadFileBytes(localPath);
  } catch (const FileError& e) {
    throw FtpError(kFtpCannotAccess, e.what());
  }
  const FileModeScope mode(fileMode, ModeForFile(fileMode, localPath, asciiFiles));
  Run(kFtpUploadFailed, [&] {
    std::unique_ptr<FtpDataChannel> channel;
    try {
      SetType(fileMode);
      channel = StartTransfer("STOR " + remoteName, kFtpCannotAccess);
    } catch (const FtpLinkError& e) {
      throw FtpError(kFtpCannotAccess, e.what());
    }
    FtpProgress progress{remoteName, bytes.size(), 0, 0, false};
    Fire(onUpload, progress);
    // With 10000 bytes, finished goes 6144 then 10000; cancel stops further blocks, yet the data
    // is still finished and the final reply awaited.
    while (!progress.cancel && progress.finished < bytes.size()) {
      const std::size_t block = std::min(bytes.size() - progress.finished, kUploadBlock);
      channel->Send(bytes.data() + progress.finished, static_cast<qint64>(block));
      QCoreApplication::processEvents();
      QThread::yieldCurrentThread();
      progress.finished += block;
      progress.onceTranslate = block;
      Fire(onUploading, progress);
    }
    // Fires even after a cancel, with finished showing how much was sent.
    Fire(onUploaded, progress);
    channel->FinishSending();
    ExpectTransferDone(kFtpUploadFailed);
  });
  Fire(onChangeDirectory);
}

void FtpClient::Download(const std::string& localPath, const std::string& remoteName) {
  CheckReady();
  const FileModeScope mode(fileMode, ModeForFile(fileMode, localPath, asciiFiles));
  std::string bytes;
  Run(kFtpDownloadFailed, [&] {
    std::unique_ptr<FtpDataChannel> channel;
    try {
      SetType(fileMode);
      channel = StartTransfer("RETR " + remoteName, kFtpCannotAccess);
    } catch (const FtpLinkError& e) {
      throw FtpError(kFtpCannotAccess, e.what());
    }
    FtpProgress progress{remoteName, 0, 0, 0, false};
    Fire(onDownload, progress);
    bytes = channel->ReceiveAll([&](qint64 size) {
      QCoreApplication::processEvents();
      progress.onceTranslate = static_cast<std::uint64_t>(size);
      progress.finished += progress.onceTranslate;
      progress.fileSize = progress.finished; // the remote size is not asked for
      Fire(onDownloading, progress);
      // Thrown as a link error, so Run turns the cancel into kFtpDownloadFailed and ends the
      // session.
      if (progress.cancel) throw FtpLinkError("the download was cancelled");
    });
    ExpectTransferDone(kFtpDownloadFailed);
    Fire(onDownloaded, progress);
  });
  try {
    // Reached only after Run succeeded, so a failed or cancelled download leaves the local file
    // untouched.
    WriteFileAtomically(localPath, bytes);
  } catch (const FileError& e) {
    throw FtpError(kFtpDownloadFailed, e.what());
  }
}

} // namespace zt
