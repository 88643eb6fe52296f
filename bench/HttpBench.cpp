// Fetching 1 MB over loopback from one local server: the editor's HTTP
// client against curl. Each iteration makes ten fetches, so that curl's
// process start is shared by ten transfers. Both write the body to a file.
//
// The client saves a download as every file is saved: to a temporary file,
// flushed to the disk, then renamed over the old one, so that a crash never
// leaves a broken picture; curl writes straight into the file. The pair
// "ToDisk" writes into a folder of the temporary directory and so includes
// that flush; the pair "ToMemory" writes into a folder in memory
// (/dev/shm), where the flush costs nothing, and so compares the transfers.

#include "BenchRatio.h"

#include "PythonHttpServer.h"
#include "net/HttpClient.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>

namespace {

constexpr int kFetchesPerIteration = 10;
constexpr std::size_t kBodySize = 1024 * 1024;

// A folder in memory for the life of the object; empty when there is none.
class MemoryFolder {
 public:
  MemoryFolder() {
    std::string pattern = "/dev/shm/zt-bench-XXXXXX";
    if (::mkdtemp(pattern.data())) path_ = pattern + "/";
  }
  ~MemoryFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  MemoryFolder(const MemoryFolder&) = delete;
  MemoryFolder& operator=(const MemoryFolder&) = delete;
  const std::string& dir() const { return path_; }

 private:
  std::string path_;
};

struct Site {
  Site() {
    std::mt19937 random(9);
    std::string body(kBodySize, '\0');
    for (char& byte : body) byte = static_cast<char>(random());
    folder.Write("body.bin", body);
  }
  zt::test::TempDir folder;
  zt::test::TempDir disk;
  MemoryFolder memory;
};

Site* site = nullptr;
zt::test::PythonHttpServer* server = nullptr;

void HttpClientFetch(benchmark::State& state, const std::string& outFolder) {
  if (outFolder.empty()) return state.SkipWithError("no folder in memory");
  zt::HttpClient client;
  const std::string url = server->url("/body.bin");
  for (auto _ : state) {
    for (int i = 0; i < kFetchesPerIteration; ++i)
      if (!client.GetUrlToFile(url, outFolder + "ours.bin").ok) state.SkipWithError("fetch failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kFetchesPerIteration * kBodySize);
}

void CurlFetch(benchmark::State& state, const std::string& outFolder) {
  if (outFolder.empty()) return state.SkipWithError("no folder in memory");
  QStringList arguments{"-s", "-f"};
  for (int i = 0; i < kFetchesPerIteration; ++i)
    arguments << "-o" << QString::fromStdString(outFolder + "curl.bin")
              << QString::fromStdString(server->url("/body.bin"));
  for (auto _ : state) {
    if (QProcess::execute("curl", arguments) != 0) state.SkipWithError("curl failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kFetchesPerIteration * kBodySize);
}

void Register() {
  const auto add = [](const char* name, void (*fetch)(benchmark::State&, const std::string&),
                      const std::string& folder) {
    benchmark::RegisterBenchmark(name, [fetch, folder](benchmark::State& state) { fetch(state, folder); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  };
  add("HttpClientFetchToDisk", HttpClientFetch, site->disk.dir());
  add("CurlFetchToDisk", CurlFetch, site->disk.dir());
  add("HttpClientFetchToMemory", HttpClientFetch, site->memory.dir());
  add("CurlFetchToMemory", CurlFetch, site->memory.dir());
}

} // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  Site files;
  zt::test::PythonHttpServer python(files.folder.dir());
  site = &files;
  server = &python;
  Register();
  // Each printed ratio, curl's time / the client's time, is the client's
  // throughput as a share of curl's (1 = as fast).
  return zt::bench::RunInterleavedWithRatios(argc, argv,
                                             {{"CurlFetchToDisk/real_time", "HttpClientFetchToDisk/real_time"},
                                              {"CurlFetchToMemory/real_time", "HttpClientFetchToMemory/real_time"}},
                                             9);
}
