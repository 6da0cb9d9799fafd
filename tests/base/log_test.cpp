/*
 * Checks Log::Watch, which hands the lines given to Log::Write to a callback for as long as it
 * lives. One test races a writing thread against watches that end; the other uses the log from
 * inside a callback. Both collect what the callbacks saw and compare it once the writing is over.
 */
#include "base/log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Orrindel {
namespace {

TEST(Log, AWatcherIsNeverCalledOnceItsWatchIsGoneEvenFromAnotherThread) {
  std::atomic<bool> stop = false;
  std::thread writer([&] {
    while (!stop) Log::Write(Log::Level::Verbose, "a line from the writer's thread");
  });
  // Each watcher is slow, so that the writer is often inside one when its Watch goes.
  std::vector<std::shared_ptr<std::atomic<int>>> lateCalls;
  for (int round = 0; round < 200; ++round) {
    // The callback holds its own share of both flags, so a late call would still touch live memory
    // and be counted.
    auto gone = std::make_shared<std::atomic<bool>>(false);
    auto late = lateCalls.emplace_back(std::make_shared<std::atomic<int>>(0));
    {
      // Destroying watch at the end of this block has to wait for a call in progress: one left
      // sleeping would wake after gone is set and count itself late.
      Log::Watch watch([gone, late](Log::Level, std::string_view) {
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        if (*gone) ++*late;
      });
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    *gone = true;
  }
  stop = true;
  writer.join();
  int late = 0;
  for (const auto& count : lateCalls) late += *count;
  EXPECT_EQ(late, 0) << "watchers were called after their Watch was destroyed";
}

TEST(Log, AWatcherMayWriteALineAndAddAWatcherOfItsOwn) {
  std::vector<std::string> seen;
  std::unique_ptr<Log::Watch> added;
  Log::Watch watch([&](Log::Level, std::string_view line) {
    seen.emplace_back(line);
    if (line == "first") {
      added = std::make_unique<Log::Watch>(
          [&](Log::Level, std::string_view text) { seen.push_back("added " + std::string(text)); });
      // Both watchers get this nested line, but the added one never gets "first". As the text
      // differs from "first", the nested call goes no deeper.
      Log::Write(Log::Level::Info, "from the watcher");
    }
  });
  Log::Write(Log::Level::Info, "first");
  added.reset();
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "from the watcher", "added from the watcher"}));
}

}  // namespace
}  // namespace Orrindel
