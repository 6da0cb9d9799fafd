// Reads the shared test data files of this folder.
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Orrindel::Testing {

inline std::string ReadFixture(const std::string& name) {
  std::ifstream file(std::string(ORRINDEL_TEST_SUPPORT_DIR) + "/" + name, std::ios::binary);
  if (!file) throw std::runtime_error("missing test fixture " + name);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace Orrindel::Testing
