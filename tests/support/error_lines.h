// The error lines that the log writes, from any thread, while a test runs: the game's and a server's in this
// process alike. A test declares the ones that the faults it causes write; any other fails it.
#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"

namespace Orrindel::Testing {

class ErrorLines {
 public:
  // Error lines holding `text` may be written.
  void Expect(std::string text) {
    std::lock_guard guard(lock);
    expected.push_back(std::move(text));
  }
  // The lines so far that no Expect names.
  std::vector<std::string> Unexpected() const {
    std::lock_guard guard(lock);
    std::vector<std::string> unexpected;
    for (const auto& line : lines) {
      bool known = false;
      for (const auto& text : expected) known = known || line.find(text) != std::string::npos;
      if (!known) unexpected.push_back(line);
    }
    return unexpected;
  }
  // Fails the running test on each line that no Expect names.
  void Check() const {
    std::vector<std::string> unexpected = Unexpected();
    EXPECT_TRUE(unexpected.empty()) << "error lines that the test did not expect: "
                                    << ::testing::PrintToString(unexpected);
  }

 private:
  mutable std::mutex lock;
  std::vector<std::string> lines, expected;
  Log::Watch watch{[this](Log::Level level, std::string_view line) {
    if (level != Log::Level::Error) return;
    std::lock_guard guard(lock);
    lines.emplace_back(line);
  }};
};

// A test that fails at its end on error lines that it did not declare expected.
class ErrorCheckedTest : public ::testing::Test {
 protected:
  void TearDown() override { errorLines.Check(); }
  ErrorLines errorLines;
};

}  // namespace Orrindel::Testing
