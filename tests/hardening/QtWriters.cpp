// The writers on Qt: the picture converter's GIF and a file downloaded by
// FTP (from a test server on 127.0.0.1), called as the programs call them.

#include "SaveFaultTest.h"

#include "formats/FileError.h"
#include "net/FtpClient.h"
#include "net/FtpServerProcess.h"
#include "net/core/FtpError.h"
#include "tools/imgconv/GifConversion.h"

#include <QImage>

#include <memory>
#include <random>

namespace zt::test {
namespace {

constexpr int kGenerations = 4; // the saves of one case

// Noise, different in every generation: its GIF is several kilobytes.
QImage Picture(int generation) {
  std::mt19937 random(static_cast<unsigned>(generation));
  QImage picture(96, 96, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, static_cast<QRgb>(random()) | 0xFF000000u);
  return picture;
}

std::string RemoteName(int generation) { return "remote-" + std::to_string(generation) + ".gif"; }

// The server holds a different file for every generation, so that a child
// that has given up the right to write the test's folders still downloads
// something new.
class FtpSite : public ::testing::Environment {
 public:
  std::uint16_t Port() {
    if (!server_) {
      for (int generation = 1; generation <= kGenerations; ++generation) {
        const QImage picture = Picture(generation);
        root_.Write(RemoteName(generation), std::string(reinterpret_cast<const char*>(picture.constBits()),
                                                        static_cast<std::size_t>(picture.sizeInBytes())));
      }
      server_ = std::make_unique<FtpServerProcess>("pyftpd_server.py",
                                                   QStringList{QString::fromStdString(root_.dir()), "zt", "secret"});
    }
    return server_->port();
  }
  void TearDown() override { server_.reset(); }

 private:
  TempDir root_;
  std::unique_ptr<FtpServerProcess> server_;
};

FtpSite* const kSite = static_cast<FtpSite*>(::testing::AddGlobalTestEnvironment(new FtpSite));

// As the FTP window downloads a file to look at: what the user is shown
// when it fails is the error's full text.
void Download(const std::string& path, int generation) {
  FtpClient client;
  client.Open();
  client.address = "ftp://127.0.0.1";
  client.port = kSite->Port();
  client.userName = "zt";
  client.password = "secret";
  client.SetTimeout(FtpTimeout::Connect, 5000);
  client.SetTimeout(FtpTimeout::Receive, 5000);
  try {
    client.SetConnected(true);
    client.Download(path, RemoteName(generation));
  } catch (const FtpError& e) {
    throw FileError(e.FullText());
  }
}

std::vector<Writer> QtWriters() {
  return {
      {"picture converter output", "picture.gif",
       [](const std::string& path, int generation) {
         imgconv::SaveGif(path, imgconv::ConvertToGif(Picture(generation), imgconv::kDefaultTransparent));
       }},
      {"FTP download", "tmp.gif", Download},
  };
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, SaveFaultTest, ::testing::ValuesIn(QtWriters()), WriterName);

} // namespace
} // namespace zt::test
