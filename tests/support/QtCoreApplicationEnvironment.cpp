// One QCoreApplication for every test of an executable that needs Qt's event
// loop but no windows (sockets, timers).

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class QtCoreApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { application_ = std::make_unique<QCoreApplication>(argc_, argv_); }
  void TearDown() override { application_.reset(); }

 private:
  int argc_ = 1;
  char name_[16] = "zt_core_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QCoreApplication> application_;
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtCoreApplicationEnvironment);

} // namespace
