#pragma once
// The FTP client behind the FTP window and the upload command: a session
// with a server, its directory operations and its transfers. Every failure
// is an FtpError with the user's text; the events report progress as the
// window shows it. Waits run the event loop, bounded by the time-outs.

#include "net/core/FtpListing.h"
#include "net/core/FtpTransferMode.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zt {

class FtpControlChannel;
class FtpDataChannel;
struct FtpReply;

struct FtpProgress {
  std::string remotePath;
  std::uint64_t fileSize = 0;
  std::uint64_t finished = 0;      // bytes moved so far
  std::uint64_t onceTranslate = 0; // bytes of this block
  bool cancel = false;             // set by a handler to stop the transfer
};

enum class FtpTimeout { Connect, Receive };

class FtpClient {
 public:
  FtpClient();
  ~FtpClient();
  FtpClient(const FtpClient&) = delete;
  FtpClient& operator=(const FtpClient&) = delete;

  // The settings of the next connection; an open session keeps those it
  // was made with.
  std::string address; // any scheme up to "://" is ignored
  std::string userName;
  std::string password;
  int port = 21;
  bool passive = true;
  bool tls = false; // explicit TLS: "AUTH TLS", then protected data channels
  FtpFileMode fileMode = FtpFileMode::Auto;
  std::vector<std::string> asciiFiles = DefaultAsciiFiles();

  std::function<void()> onConnect, onConnected, onDisConnect, onDisConnected, onChangeDirectory;
  std::function<void(const FtpEntry&, bool& cancel)> onFind;
  std::function<void(FtpProgress&)> onUpload, onUploading, onUploaded, onDownload, onDownloading, onDownloaded;

  // The client is usable once opened (and until closed).
  void Open() { open_ = true; }
  void Close();
  bool IsOpen() const { return open_; }
  void SetTimeout(FtpTimeout option, int milliseconds);

  void SetConnected(bool connected);
  bool IsConnected() const;
  // An operation is talking to the server (its events may run meanwhile);
  // any other operation asked for until it ends fails with kFtpBusy.
  bool busy() const { return busy_; }

  void SetCurrentDirectory(const std::string& directory);
  std::string GetCurrentDirectory();
  // The whole current directory, fresh from the server; an empty directory
  // delivers no entry and is no failure.
  void FindFiles();
  void CreateDirectory(const std::string& name);
  void DeleteFile(const std::string& name);
  void Upload(const std::string& localPath, const std::string& remoteName);
  // The local file is written only when the whole file arrived.
  void Download(const std::string& localPath, const std::string& remoteName);

 private:
  void CheckReady() const;
  void Login();
  FtpReply Command(const std::string& line);
  // Runs `step`; a broken connection becomes `failure` and ends the session.
  void Run(const char* failure, const std::function<void()>& step);
  void SetType(FtpFileMode mode);
  std::unique_ptr<FtpDataChannel> OpenDataChannel();
  std::optional<std::uint16_t> AskPassivePort(const std::string& command);
  // Sends the transfer command with its data channel ready; the channel
  // once the server answered with a preliminary reply, else `failure`.
  std::unique_ptr<FtpDataChannel> StartTransfer(const std::string& command, const char* failure);
  void ExpectTransferDone(const char* failure);
  std::string ReceiveListing(bool mlsd);

  // What the open session was made with: a data connection must match it
  // (TLS after "PROT P", the mode the user chose at connection time).
  struct Session {
    bool passive = true;
    std::string tlsPeerName; // the server name certificates must carry; empty without TLS
  };

  std::unique_ptr<FtpControlChannel> control_;
  Session session_;
  bool open_ = false;
  bool connected_ = false;
  bool busy_ = false;
  bool mlsd_ = false;
  std::optional<FtpFileMode> type_;
  std::set<std::string> refusedCommands_; // PASV, EPSV, PORT or EPRT once refused
  int connectTimeoutMs_ = 60000;
  int receiveTimeoutMs_ = 60000;
};

} // namespace zt
