// Empty folders for tests that write files: each call gives a new one, and all of them live under one folder of
// this test process, removed when the process ends, so that no test leaves its data behind.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>

namespace Orrindel::Testing {

inline std::filesystem::path FreshFolder(const std::string& name) {
  struct Root {
    std::filesystem::path Path = std::filesystem::temp_directory_path() / ("orrindel-test-" + std::to_string(getpid()));
    ~Root() {
      std::error_code ignored;
      std::filesystem::remove_all(Path, ignored);
    }
  };
  static Root root;
  static std::atomic<int> next{0};
  auto folder = root.Path / (name + "-" + std::to_string(next++));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace Orrindel::Testing
