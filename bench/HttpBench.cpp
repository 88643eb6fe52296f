// Fetching 1 MB over loopback from one local server: the editor's HTTP
// client against curl. Each iteration makes ten fetches, so that curl's
// process start is shared by ten transfers. Both write the body to a file.

#include "BenchRatio.h"

#include "net/HttpClient.h"
#include "PythonHttpServer.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int kFetchesPerIteration = 10;
constexpr std::size_t kBodySize = 1024 * 1024;

struct Site {
  Site() {
    std::mt19937 random(9);
    std::string body(kBodySize, '\0');
    for (char& byte : body) byte = static_cast<char>(random());
    folder.Write("body.bin", body);
  }
  zt::test::TempDir folder;
  zt::test::TempDir out;
};

Site* site = nullptr;
zt::test::PythonHttpServer* server = nullptr;

void HttpClientFetch(benchmark::State& state) {
  zt::HttpClient client;
  const std::string url = server->url("/body.bin");
  for (auto _ : state) {
    for (int i = 0; i < kFetchesPerIteration; ++i)
      if (!client.GetUrlToFile(url, site->out.file("ours.bin")).ok) state.SkipWithError("fetch failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kFetchesPerIteration * kBodySize);
}

void CurlFetch(benchmark::State& state) {
  QStringList arguments{"-s", "-f"};
  for (int i = 0; i < kFetchesPerIteration; ++i)
    arguments << "-o" << QString::fromStdString(site->out.file("curl.bin")) << QString::fromStdString(server->url("/body.bin"));
  for (auto _ : state) {
    if (QProcess::execute("curl", arguments) != 0) state.SkipWithError("curl failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kFetchesPerIteration * kBodySize);
}

BENCHMARK(HttpClientFetch)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CurlFetch)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  Site files;
  zt::test::PythonHttpServer python(files.folder.dir());
  site = &files;
  server = &python;
  // The printed figure is time against curl's time: at most 1.25 means at
  // least 0.8 of curl's throughput.
  return zt::bench::RunWithRatios(argc, argv, {{"HttpClientFetch/real_time", "CurlFetch/real_time"}});
}
