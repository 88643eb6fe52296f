// FTP upload of a 10 MB file to a local server: the editor's client against
// curl doing the same upload, each with its own connection and login. The
// printed ratio CurlUpload / FtpUpload is the client's throughput as a
// share of curl's (1 = as fast).

#include "BenchRatio.h"
#include "FtpServerProcess.h"

#include "net/FtpClient.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

namespace {

using namespace zt;

struct Fixture {
  Fixture() : server("pyftpd_server.py", {QString::fromStdString(root.dir()), "zt", "secret"}) {
    std::string bytes(10 * 1024 * 1024, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31 + i / 4093);
    local.Write("upload.bin", bytes);
  }
  test::TempDir root, local;
  test::FtpServerProcess server;
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void FtpUpload(benchmark::State& state) {
  Fixture& f = Shared();
  FtpClient client;
  client.Open();
  client.address = "127.0.0.1";
  client.port = f.server.port();
  client.userName = "zt";
  client.password = "secret";
  for (auto _ : state) {
    client.SetConnected(true);
    client.Upload(f.local.file("upload.bin"), "ours.bin");
    client.SetConnected(false);
  }
  state.SetBytesProcessed(state.iterations() * 10 * 1024 * 1024);
}

void CurlUpload(benchmark::State& state) {
  Fixture& f = Shared();
  const QString url = QString("ftp://127.0.0.1:%1/curl.bin").arg(f.server.port());
  for (auto _ : state) {
    QProcess curl;
    curl.start("curl",
               {"-s", "-S", "--user", "zt:secret", "-T", QString::fromStdString(f.local.file("upload.bin")), url});
    if (!curl.waitForFinished(60000) || curl.exitCode() != 0) state.SkipWithError("curl failed");
  }
  state.SetBytesProcessed(state.iterations() * 10 * 1024 * 1024);
}

BENCHMARK(FtpUpload)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CurlUpload)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  return zt::bench::RunInterleavedWithRatios(argc, argv, {{"CurlUpload/real_time", "FtpUpload/real_time"}}, 9);
}
