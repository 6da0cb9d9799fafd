// Facts about the machine that the client reports: the model and the operating system, as texts.
#pragma once

#include <string>

namespace Orrindel::Platform {

struct DeviceInfo {
  // The machine's product name from the firmware tables, else "PC".
  static std::string Model();
  // The system's name and release, e.g. "Linux 6.1.0".
  static std::string OperatingSystem();
  // Bytes of memory the machine has; 0 when unknown.
  static unsigned long long MemoryBytes();
};

}  // namespace Orrindel::Platform
