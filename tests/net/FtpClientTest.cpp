/*
 * Drives FtpClient against a Python FTP server process on loopback, in passive or active mode,
 * plain or with TLS, and against a scripted server that plays one fault or listing shape per
 * scenario. Each fixture calls Configure, which opens the client and sets address, port, login and
 * timeouts, and then SetConnected(true) before any transfer. Progress and listing callbacks
 * (onUpload, onUploading, onFind and the like) collect what the client reports so it can be
 * compared afterwards. Failures are caught as FtpError by FailureOf and compared with the
 * library's message constants, with the detail text checked for server codes or file names.
 */
#include "FtpServerProcess.h"
#include "TestCertificate.h"

#include "net/FtpClient.h"
#include "net/core/FtpError.h"
#include "net/core/FtpListingRows.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <utility>

namespace zt {
namespace {

using test::FtpServerProcess;
using test::TempDir;

} // namespace

// Prints a row as name|size|kind in the failure messages of the listing comparisons.
void PrintTo(const FtpListingRow& row, std::ostream* out) { *out << row.name << "|" << row.size << "|" << row.kind; }

namespace {

std::vector<FtpEntry> List(FtpClient& client) {
  std::vector<FtpEntry> entries;
  // The cancel flag is left false, so every entry is collected; this replaces any earlier onFind.
  client.onFind = [&](const FtpEntry& entry, bool&) { entries.push_back(entry); };
  client.FindFiles();
  return entries;
}

const FtpEntry* Find(const std::vector<FtpEntry>& entries, const std::string& name) {
  for (const FtpEntry& entry : entries)
    if (entry.name == name) return &entry;
  return nullptr;
}

// The error text of a call, "" when it did not fail.
template <typename Call>
std::string FailureOf(Call call, std::string* detail = nullptr) {
  // Only FtpError is caught; any other exception leaves FailureOf and fails the test. The detail
  // is written only when the call failed.
  try {
    call();
  } catch (const FtpError& e) {
    if (detail) *detail = e.detail();
    return e.what();
  }
  return "";
}

void Configure(FtpClient& client, std::uint16_t port) {
  // Open must come first: before it every operation, SetTimeout included, fails with
  // kFtpNotInitialised.
  client.Open();
  client.address = "ftp://127.0.0.1";
  client.port = port;
  client.userName = "zt";
  client.password = "secret";
  // Both timeouts are in milliseconds; FtpScriptedServer may lower the receive timeout again after
  // this.
  client.SetTimeout(FtpTimeout::Connect, 5000);
  client.SetTimeout(FtpTimeout::Receive, 5000);
}

struct ServerMode {
  const char* name;
  bool passive;
  bool tls;
};

void PrintTo(const ServerMode& mode, std::ostream* out) { *out << mode.name; }

class FtpRealServer : public ::testing::TestWithParam<ServerMode> {
 protected:
  void SetUp() override {
    QStringList arguments = {QString::fromStdString(root.dir()), "zt", "secret"};
    // With TLS the fixture also holds a TrustedCertificates for the test certificate, which the
    // client needs to accept the server.
    if (GetParam().tls) {
      certificate = std::make_unique<test::TestCertificate>(keys, "server");
      trust = std::make_unique<test::TrustedCertificates>(certificate->certificateFile);
      arguments << QString::fromStdString(certificate->certificateFile)
                << QString::fromStdString(keys.file("server.key"));
    }
    server = std::make_unique<FtpServerProcess>("pyftpd_server.py", arguments);
    Configure(client, server->port());
    // passive and tls are set after Configure; they take effect when SetConnected opens the
    // session.
    client.passive = GetParam().passive;
    client.tls = GetParam().tls;
  }

  TempDir root, local, keys;
  std::unique_ptr<test::TestCertificate> certificate;
  std::unique_ptr<test::TrustedCertificates> trust;
  std::unique_ptr<FtpServerProcess> server;
  FtpClient client;
};

TEST_P(FtpRealServer, UploadBrowseDownloadAndDelete) {
  int connectEvents = 0, changes = 0;
  client.onConnected = [&] { ++connectEvents; };
  client.onChangeDirectory = [&] { ++changes; };
  client.SetConnected(true);
  // The second call raises no onConnected, which the count of one checks.
  client.SetConnected(true); // already connected: nothing happens
  EXPECT_EQ(connectEvents, 1);
  EXPECT_EQ(client.GetCurrentDirectory(), "/");

  // 20000 bytes go in blocks of 6144, with an event after each block and the
  // binary mode showing while they go.
  std::string binary(20000, '\0');
  for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i * 7 + i / 251);
  local.Write("data.bin", binary);
  std::vector<std::uint64_t> blocks, totals, sizes;
  std::vector<FtpFileMode> modes;
  std::string started, ended;
  client.onUpload = [&](FtpProgress& p) { started = p.remotePath; };
  // onceTranslate is the block just sent and finished the running total: for 20000 bytes three
  // blocks of 6144, then 20000 − 18432 = 1568.
  client.onUploading = [&](FtpProgress& p) {
    blocks.push_back(p.onceTranslate);
    totals.push_back(p.finished);
    // fileMode is read inside the callback to see the mode while bytes go; after the upload it is
    // Auto again.
    modes.push_back(client.fileMode);
    sizes.push_back(p.fileSize);
  };
  client.onUploaded = [&](FtpProgress& p) { ended = p.remotePath; };
  client.Upload(local.file("data.bin"), "remote.bin");
  EXPECT_EQ(started, "remote.bin");
  EXPECT_EQ(ended, "remote.bin");
  EXPECT_EQ(blocks, (std::vector<std::uint64_t>{6144, 6144, 6144, 1568}));
  EXPECT_EQ(totals, (std::vector<std::uint64_t>{6144, 12288, 18432, 20000}));
  EXPECT_EQ(sizes, std::vector<std::uint64_t>(4, 20000));
  EXPECT_EQ(modes, std::vector<FtpFileMode>(4, FtpFileMode::Binary));
  EXPECT_EQ(client.fileMode, FtpFileMode::Auto);
  EXPECT_EQ(root.Read("remote.bin"), binary);

  // A file larger than what the data channel queues at once arrives whole.
  std::string big(700 * 1024, '\0');
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i % 251);
  local.Write("big.bin", big);
  blocks.clear();
  client.Upload(local.file("big.bin"), "big.bin");
  EXPECT_EQ(blocks.size(), (big.size() + 6143) / 6144);
  EXPECT_TRUE(root.Read("big.bin") == big);

  // A page goes as text; an empty file sends no block.
  local.Write("page.htm", "<html>\r\n</html>\r\n");
  modes.clear();
  client.Upload(local.file("page.htm"), "index.html");
  EXPECT_EQ(modes, std::vector<FtpFileMode>{FtpFileMode::Ascii});
  EXPECT_EQ(root.Read("index.html"), "<html>\n</html>\n");
  local.Write("empty.gif", "");
  blocks.clear();
  // An empty file raises no onUploading call, yet the remote file is still created.
  client.Upload(local.file("empty.gif"), "empty.gif");
  EXPECT_TRUE(blocks.empty());
  EXPECT_TRUE(root.Exists("empty.gif"));

  client.CreateDirectory("pictures");
  auto entries = List(client);
  ASSERT_TRUE(Find(entries, "pictures"));
  EXPECT_EQ(Find(entries, "pictures")->attributes, kFtpDirectory);
  ASSERT_TRUE(Find(entries, "remote.bin"));
  EXPECT_EQ(Find(entries, "remote.bin")->size, 20000u);
  EXPECT_EQ(Find(entries, "empty.gif")->size, 0u);

  // The current directory is the server's path: "/pictures" after the change, "/" after "..".
  client.SetCurrentDirectory("pictures");
  EXPECT_EQ(client.GetCurrentDirectory(), "/pictures");
  EXPECT_TRUE(List(client).empty()); // an empty directory is no failure
  client.SetCurrentDirectory("..");
  EXPECT_EQ(client.GetCurrentDirectory(), "/");

  std::uint64_t downloaded = 0;
  client.onDownloading = [&](FtpProgress& p) {
    // Each download progress call is expected with finished equal to fileSize; the last one gives
    // the 20000 checked below.
    EXPECT_EQ(p.fileSize, p.finished);
    downloaded = p.finished;
  };
  client.Download(local.file("back.bin"), "remote.bin");
  EXPECT_EQ(local.Read("back.bin"), binary);
  EXPECT_EQ(downloaded, 20000u);

  client.DeleteFile("remote.bin");
  EXPECT_FALSE(root.Exists("remote.bin"));
  // Deleting a file twice or deleting a directory both give kFtpCannotDelete.
  EXPECT_EQ(FailureOf([&] { client.DeleteFile("remote.bin"); }), kFtpCannotDelete);
  EXPECT_EQ(FailureOf([&] { client.DeleteFile("pictures"); }), kFtpCannotDelete);
  EXPECT_EQ(FailureOf([&] { client.SetCurrentDirectory("missing"); }), kFtpCannotSetDirectory);
  EXPECT_EQ(FailureOf([&] { client.CreateDirectory("pictures"); }), kFtpCannotMakeDirectory);
  // A failed download leaves no local file behind.
  EXPECT_EQ(FailureOf([&] { client.Download(local.file("x"), "missing"); }), kFtpCannotAccess);
  EXPECT_FALSE(local.Exists("x"));
  // Only a lower bound on onChangeDirectory calls is checked, not which operations raised them.
  EXPECT_GE(changes, 6);

  int disconnected = 0;
  client.onDisConnected = [&] { ++disconnected; };
  client.SetConnected(false);
  // The second disconnect raises no event, so onDisConnected fires once.
  client.SetConnected(false);
  EXPECT_EQ(disconnected, 1);
  // Once disconnected even asking for the directory fails with kFtpNotConnected.
  EXPECT_EQ(FailureOf([&] { client.GetCurrentDirectory(); }), kFtpNotConnected);
}

// New settings wait for the next connection: a session that sent
// "PROT P" keeps protecting its data, and the mode stays the one it began with.
TEST_P(FtpRealServer, SettingsChangedDuringASessionWaitForTheNextOne) {
  root.Write("kept.txt", "kept");
  client.SetConnected(true);
  // Mode, TLS and address are all flipped in the running session; the listing and upload below
  // succeed only if the session keeps using the settings it connected with.
  client.passive = !GetParam().passive;
  client.tls = !GetParam().tls;
  client.address = "ftp://localhost";
  const auto entries = List(client);
  ASSERT_NE(Find(entries, "kept.txt"), nullptr);
  local.Write("sent.bin", "sent");
  client.Upload(local.file("sent.bin"), "sent.bin");
  EXPECT_EQ(root.Read("sent.bin"), "sent");
}

// Both tests run in all four modes; the lambda turns each mode's name into the test name's suffix.
INSTANTIATE_TEST_SUITE_P(Modes, FtpRealServer,
                         ::testing::Values(ServerMode{"Passive", true, false}, ServerMode{"Active", false, false},
                                           ServerMode{"TlsPassive", true, true}, ServerMode{"TlsActive", false, true}),
                         [](const auto& mode) { return std::string(mode.param.name); });

// A client connected to a real server, for what happens while a transfer waits.
class FtpClientBusy : public ::testing::Test {
 protected:
  FtpClientBusy() {
    // Configure opens the client and SetConnected logs in, so each test starts with an idle
    // connected client.
    Configure(client, server.port());
    client.SetConnected(true);
  }

  TempDir root, local;
  // Declared after root, so root's folder already exists when the server is started on it.
  FtpServerProcess server{"pyftpd_server.py", {QString::fromStdString(root.dir()), "zt", "secret"}};
  FtpClient client;
};

// A window's events run while the client waits; what they ask of the client
// meanwhile is refused and leaves the running transfer alone.
TEST_F(FtpClientBusy, AnOperationAskedForWhileOneWaitsIsRefused) {
  const std::string bytes(20000, 'z');
  local.Write("data.bin", bytes);
  std::vector<std::string> refusals;
  client.onUploading = [&](FtpProgress&) {
    // The empty check makes the four operations run once, on the first block only.
    if (!refusals.empty()) return;
    const std::vector<std::function<void()>> meanwhile = {
        [&] { client.FindFiles(); }, [&] { client.Upload(local.file("data.bin"), "other.bin"); },
        [&] { client.SetConnected(false); }, [&] { client.GetCurrentDirectory(); }};
    // Each operation is expected to throw kFtpBusy; FailureOf catches it so the handler itself
    // returns normally and the upload goes on.
    for (const auto& operation : meanwhile) refusals.push_back(FailureOf(operation));
  };
  client.Upload(local.file("data.bin"), "data.bin");
  EXPECT_EQ(refusals, std::vector<std::string>(4, kFtpBusy));
  EXPECT_EQ(root.Read("data.bin"), bytes);
  EXPECT_FALSE(root.Exists("other.bin"));
  // busy() is false again once Upload returns.
  EXPECT_FALSE(client.busy());
  // Events fired once the exchange is over may use the client.
  std::string current;
  // onChangeDirectory fires after the exchange, so calling GetCurrentDirectory inside it succeeds.
  client.onChangeDirectory = [&] { current = client.GetCurrentDirectory(); };
  client.CreateDirectory("d");
  EXPECT_EQ(current, "/");
  // Two entries: the uploaded data.bin and the new folder d.
  EXPECT_EQ(List(client).size(), 2u);
}

// The client may go (with its window) while an operation waits: the
// connection just ends, with no exchange and no exception.
TEST_F(FtpClientBusy, ClosingWhileAnOperationWaitsEndsTheConnection) {
  local.Write("data.bin", std::string(20000, 'z'));
  bool closed = false;
  client.onUploading = [&](FtpProgress&) {
    // std::exchange returns the old value, so Close runs only on the first block.
    if (std::exchange(closed, true)) return;
    EXPECT_NO_THROW(client.Close());
  };
  // Closing mid-transfer makes the upload fail with kFtpUploadFailed, leaving the client neither
  // connected nor open.
  EXPECT_EQ(FailureOf([&] { client.Upload(local.file("data.bin"), "data.bin"); }), kFtpUploadFailed);
  EXPECT_FALSE(client.IsConnected());
  EXPECT_FALSE(client.IsOpen());
}

TEST(FtpClientTls, UntrustedCertificateIsRefused) {
  TempDir root, keys;
  const test::TestCertificate certificate(keys, "server");
  FtpServerProcess server("pyftpd_server.py", {QString::fromStdString(root.dir()), "zt", "secret",
                                               QString::fromStdString(certificate.certificateFile),
                                               QString::fromStdString(keys.file("server.key"))});
  FtpClient client;
  Configure(client, server.port());
  client.tls = true;
  std::string detail;
  // No TrustedCertificates is created here, so the handshake fails and the detail mentions the
  // certificate.
  EXPECT_EQ(FailureOf([&] { client.SetConnected(true); }, &detail), kFtpCannotConnect);
  EXPECT_NE(detail.find("certificate"), std::string::npos) << detail;
  EXPECT_FALSE(client.IsConnected());

  // A TLS server refuses a plain login.
  client.tls = false;
  // Turning TLS off does not help: the login is refused and the same message comes back.
  EXPECT_EQ(FailureOf([&] { client.SetConnected(true); }), kFtpCannotConnect);
}

TEST(FtpClientState, OperationsNeedAnOpenClientAndAConnection) {
  TempDir local;
  local.Write("a.gif", "a");
  FtpClient client;
  const std::vector<std::function<void()>> operations = {
      [&] { client.SetCurrentDirectory("/"); },
      [&] { client.GetCurrentDirectory(); },
      [&] { client.FindFiles(); },
      [&] { client.CreateDirectory("d"); },
      [&] { client.DeleteFile("f"); },
      [&] { client.Upload(local.file("a.gif"), "a.gif"); },
      [&] { client.Download(local.file("b"), "b"); },
  };
  // Before Open every operation reports kFtpNotInitialised; after Open, with no connection, each
  // reports kFtpNotConnected.
  for (const auto& operation : operations) EXPECT_EQ(FailureOf(operation), kFtpNotInitialised);
  EXPECT_EQ(FailureOf([&] { client.SetTimeout(FtpTimeout::Connect, 1); }), kFtpNotInitialised);
  client.Open();
  for (const auto& operation : operations) EXPECT_EQ(FailureOf(operation), kFtpNotConnected);

  // Nothing listens on the port of a server that was just stopped.
  std::uint16_t closedPort = 0;
  {
    // The server object ends with this block, and its port is then used as the closed one.
    FtpServerProcess gone("scripted_ftp_server.py", {"empty-dir"});
    closedPort = gone.port();
  }
  Configure(client, closedPort);
  EXPECT_EQ(FailureOf([&] { client.SetConnected(true); }), kFtpCannotConnect);
}

class FtpScriptedServer : public ::testing::Test {
 protected:
  void Connect(const char* scenario, int receiveTimeoutMs = 5000, QStringList more = {}) {
    // Each call starts a new scripted server; replacing the pointer destroys the previous process
    // object. The receive timeout given here overrides the 5000 set by Configure.
    server = std::make_unique<FtpServerProcess>("scripted_ftp_server.py", QStringList{scenario} + more);
    Configure(client, server->port());
    client.SetTimeout(FtpTimeout::Receive, receiveTimeoutMs);
    client.SetConnected(true);
  }

  TempDir local;
  std::unique_ptr<FtpServerProcess> server;
  FtpClient client;
};

TEST_F(FtpScriptedServer, RefusedLogin) {
  std::string detail;
  EXPECT_EQ(FailureOf([&] { Connect("refuse-login"); }, &detail), kFtpCannotConnect);
  // The detail carries the server's 530 reply.
  EXPECT_NE(detail.find("530"), std::string::npos) << detail;
  EXPECT_FALSE(client.IsConnected());
}

TEST_F(FtpScriptedServer, RefusedStoreFailsTheUploadAndRestoresTheMode) {
  Connect("stor-fails");
  local.Write("page.htm", std::string(7000, 'p'));
  // fileMode is set to Auto so the check below shows the failed STOR puts it back.
  client.fileMode = FtpFileMode::Auto;
  std::string detail;
  EXPECT_EQ(FailureOf([&] { client.Upload(local.file("page.htm"), "page.htm"); }, &detail), kFtpUploadFailed);
  EXPECT_NE(detail.find("552"), std::string::npos) << detail;
  EXPECT_EQ(client.fileMode, FtpFileMode::Auto);
  EXPECT_TRUE(client.IsConnected()); // a refusal keeps the session
}

TEST_F(FtpScriptedServer, BrokenDownloadLeavesTheLocalFileAlone) {
  Connect("retr-breaks");
  local.Write("old.gif", "old");
  EXPECT_EQ(FailureOf([&] { client.Download(local.file("old.gif"), "new.gif"); }), kFtpDownloadFailed);
  EXPECT_EQ(local.Read("old.gif"), "old");
  EXPECT_EQ(FailureOf([&] { client.Download(local.file("fresh.gif"), "new.gif"); }), kFtpDownloadFailed);
  EXPECT_FALSE(local.Exists("fresh.gif"));
  // Only old.gif remains in the folder: a failed download leaves neither the target nor a
  // temporary file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(local.dir()), {}), 1); // no temporary left
}

TEST_F(FtpScriptedServer, MissingLocalFileIsReportedBeforeAnythingIsSent) {
  Connect("stor-fails");
  bool started = false;
  client.onUpload = [&](FtpProgress&) { started = true; };
  std::string detail;
  EXPECT_EQ(FailureOf([&] { client.Upload(local.file("missing.gif"), "missing.gif"); }, &detail), kFtpCannotAccess);
  EXPECT_NE(detail.find("missing.gif"), std::string::npos);
  EXPECT_FALSE(started);
}

TEST_F(FtpScriptedServer, StalledServerTimesOutAndEndsTheSession) {
  // A 300 ms receive timeout: the stalled listing times out and the client drops the connection,
  // so the next call reports kFtpNotConnected.
  Connect("stall", 300);
  EXPECT_EQ(FailureOf([&] { client.FindFiles(); }), kFtpCannotList);
  EXPECT_FALSE(client.IsConnected());
  EXPECT_EQ(FailureOf([&] { client.FindFiles(); }), kFtpNotConnected);
}

TEST_F(FtpScriptedServer, ListingsOfEveryShape) {
  struct Case {
    const char* scenario;
    bool passive;
    std::vector<FtpListingRow> rows;
  };
  // A row holds the name, the size text, the extension and the icon.
  const std::vector<FtpListingRow> onePage = {{"page.htm", "5B", ".htm", FtpIcon::Text}};
  const Case cases[] = {
      // The reply names 10.255.255.1; the data goes to the server reached.
      {"pasv-elsewhere", true, onePage},
      {"epsv-only", true, onePage},
      {"eprt-only", false, onePage},
      // Offered in FEAT, MLSD is used: exact names, sizes and kinds; LIST
      // would have named another file.
      {"mlsd",
       true,
       {{"..", "<DIR>", "<DIR>", FtpIcon::Folder},
        {"pictures", "<DIR>", "<DIR>", FtpIcon::Folder},
        {"Title.GIF", "1024B", ".gif", FtpIcon::Document},
        {" lead.htm", "5B", ".htm", FtpIcon::Text}}},
      {"empty-dir", true, {}},
      {"no-files", true, {}},
      {"empty-dir", false, {}},
      {"odd-listing",
       true,
       {{"..", "<DIR>", "<DIR>", FtpIcon::Folder},
        {"old stuff", "<DIR>", "<DIR>", FtpIcon::Folder},
        {"Title.GIF", "1024B", ".gif", FtpIcon::Document},
        {"link.htm", "11B", ".htm", FtpIcon::Text},
        {"sealed", "0B", "", FtpIcon::Unknown},
        {"notes.txt", "77B", ".txt", FtpIcon::Text}}},
  };
  for (const Case& c : cases) {
    // passive is set before Connect so it applies to the session opened for this scenario.
    client.passive = c.passive;
    Connect(c.scenario);
    FtpListingRows rows;
    // FtpListingRows makes display rows from the entries; the odd-listing server sends "." first,
    // yet no row for it is expected.
    client.onFind = [&](const FtpEntry& entry, bool&) { rows.Add(entry); };
    client.FindFiles();
    EXPECT_EQ(rows.rows(), c.rows) << c.scenario;
    client.SetConnected(false);
  }
}

// Servers that guard their data connections against strangers accept only
// one that resumes the TLS session of the control connection.
TEST_F(FtpScriptedServer, ProtectedDataConnectionsResumeTheControlSession) {
  TempDir keys;
  const test::TestCertificate certificate(keys, "server");
  const test::TrustedCertificates trust(certificate.certificateFile);
  local.Write("t.gif", std::string(7000, 't'));
  // Both passive and active, each with a fresh server and session.
  for (const bool passive : {true, false}) {
    client.tls = true;
    client.passive = passive;
    Connect("tls-reuse", 5000,
            {QString::fromStdString(certificate.certificateFile), QString::fromStdString(keys.file("server.key"))});
    FtpListingRows rows;
    client.onFind = [&](const FtpEntry& entry, bool&) { rows.Add(entry); };
    client.FindFiles();
    EXPECT_EQ(rows.rows(), (std::vector<FtpListingRow>{{"page.htm", "5B", ".htm", FtpIcon::Text}})) << passive;
    // Every data connection of the session, not only the first.
    client.Upload(local.file("t.gif"), "t.gif");
    client.FindFiles();
    client.SetConnected(false);
  }
}

// A busy server sends its TLS session tickets on the data connection after
// the client has already handed it the whole file. The upload must still
// arrive whole: the tickets may not reach a connection the client has
// already closed, whose reset would drop what was not delivered yet.
TEST_F(FtpScriptedServer, AnUploadArrivesWholeWhenTheServerFinishesItsHandshakeLate) {
  TempDir keys;
  const test::TestCertificate certificate(keys, "server");
  const test::TrustedCertificates trust(certificate.certificateFile);
  std::string big(700 * 1024, '\0');
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i % 251);
  local.Write("big.bin", big);
  for (const bool passive : {true, false}) {
    client.tls = true;
    client.passive = passive;
    Connect("late-tickets", 5000,
            {QString::fromStdString(certificate.certificateFile), QString::fromStdString(keys.file("server.key"))});
    // The file is sent and fetched back so that the comparison covers the bytes the server stored.
    client.Upload(local.file("big.bin"), "big.bin");
    client.Download(local.file("back.bin"), "big.bin");
    EXPECT_TRUE(local.Read("back.bin") == big)
        << "passive " << passive << ": " << local.Read("back.bin").size() << " bytes came back";
    client.SetConnected(false);
  }
}

TEST_F(FtpScriptedServer, CancelStopsTheListing) {
  Connect("odd-listing");
  std::vector<std::string> names;
  client.onFind = [&](const FtpEntry& entry, bool& cancel) {
    names.push_back(entry.name);
    // Setting cancel at the second entry stops the listing, so only "." and ".." are seen.
    cancel = names.size() == 2;
  };
  client.FindFiles();
  EXPECT_EQ(names, (std::vector<std::string>{".", ".."}));
}

} // namespace
} // namespace zt
