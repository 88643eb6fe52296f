#include "app/cpu/core/CpuLoadSampler.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

// A /proc/stat text whose "cpu" line holds user, nice, system, idle, iowait,
// irq, softirq, steal, guest and guest_nice, with one processor line after it.
std::string StatText(std::uint64_t user, std::uint64_t idle, std::uint64_t iowait = 0, std::uint64_t guest = 0) {
  return "cpu  " + std::to_string(user) + " 0 0 " + std::to_string(idle) + " " + std::to_string(iowait) + " 0 0 0 " +
         std::to_string(guest) + " 0\n" + "cpu0 1 2 3 4 5 6 7 8 9 10\nintr 12345 0 0\nctxt 99\n";
}

TEST(ParseCpuTimes, SumsTheCountersOfTheCpuLine) {
  struct Case {
    const char* name;
    std::string text;
    std::optional<std::uint64_t> idle, total;
  };
  const Case cases[] = {
      {"all counters", "cpu  10 20 30 400 50 6 7 8 90 100\ncpu0 1 1 1 1\n", 450, 531},
      {"old kernels: four counters", "cpu 1 2 3 4\n", 4, 10},
      {"line not first", "intr 1\ncpu 5 0 0 5\n", 5, 10},
      {"processor lines only", "cpu0 1 2 3 4\ncpu1 1 2 3 4\n", std::nullopt, std::nullopt},
      {"too few counters", "cpu 1 2 3\n", std::nullopt, std::nullopt},
      {"not numbers", "cpu a b c d\n", std::nullopt, std::nullopt},
      {"empty", "", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto times = ParseCpuTimes(c.text);
    ASSERT_EQ(times.has_value(), c.idle.has_value()) << c.name;
    if (!times) continue;
    EXPECT_EQ(times->idle, *c.idle) << c.name;
    EXPECT_EQ(times->total, *c.total) << c.name;
  }
}

class CpuLoadSamplerTest : public ::testing::Test {
 protected:
  int SampleOf(const std::string& text) {
    folder.Write("stat", text);
    return sampler.Sample();
  }

  test::TempDir folder;
  CpuLoadSampler sampler{folder.file("stat")};
};

TEST_F(CpuLoadSamplerTest, LoadIsTheShareOfTimeNotIdleSinceTheLastReading) {
  EXPECT_EQ(SampleOf(StatText(1000, 5000)), 0); // the first reading
  struct Step {
    std::uint64_t user, idle, iowait;
    int load;
  };
  const Step steps[] = {
      {1250, 5750, 0, 25},  // 250 busy of 1000
      {1250, 6750, 0, 0},   // all idle
      {2250, 6750, 0, 100}, // all busy
      {2296, 6800, 4, 46},  // waiting for input or output counts as idle
      {2399, 6897, 4, 51},  // 103 of 200 = 51.5 %, truncated
      {2399, 6897, 4, 0},   // no time passed
  };
  for (const Step& step : steps)
    EXPECT_EQ(SampleOf(StatText(step.user, step.idle, step.iowait)), step.load) << step.user;
}

TEST_F(CpuLoadSamplerTest, GuestTimeIsNotCountedTwice) {
  SampleOf(StatText(100, 100));
  // 100 more user jiffies, all of them guest time, which user time includes.
  EXPECT_EQ(SampleOf(StatText(200, 200, 0, 100)), 50);
}

TEST_F(CpuLoadSamplerTest, AnUnreadableFileGivesZeroAndKeepsThePreviousReading) {
  SampleOf(StatText(1000, 1000));
  folder.Write("stat", "no counters here\n");
  EXPECT_EQ(sampler.Sample(), 0);
  std::filesystem::remove(folder.file("stat"));
  EXPECT_EQ(sampler.Sample(), 0);
  // Measured from the reading before the failures.
  EXPECT_EQ(SampleOf(StatText(1300, 1700)), 30);
}

TEST(CpuLoadSampler, TheSystemsOwnFileGivesALoadInRange) {
  CpuLoadSampler sampler;
  EXPECT_EQ(sampler.Sample(), 0);
  const int load = sampler.Sample();
  EXPECT_GE(load, 0);
  EXPECT_LE(load, 100);
}

} // namespace
} // namespace zt
