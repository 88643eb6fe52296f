#pragma once
// Python's standard HTTP server on 127.0.0.1 serving a folder, started by a
// test and stopped with it.

#include <QProcess>

#include <string>

namespace zt::test {

class PythonHttpServer {
 public:
  explicit PythonHttpServer(const std::string& folder);
  ~PythonHttpServer();
  PythonHttpServer(const PythonHttpServer&) = delete;
  PythonHttpServer& operator=(const PythonHttpServer&) = delete;

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  QProcess process_;
  int port_ = 0;
};

} // namespace zt::test
