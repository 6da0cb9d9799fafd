/*
 * Asks the Linux kernel and the C library for facts about the machine, each method standing alone
 * with its own fallback value instead of an error.
 */
#include "platform/device/device_info.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

namespace Orrindel::Platform {

std::string DeviceInfo::Model() {
  std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
  std::string model;
  if (in) std::getline(in, model);
  while (!model.empty() && (model.back() == ' ' || model.back() == '\r')) model.pop_back();
  return model.empty() ? "PC" : model;
}

std::string DeviceInfo::OperatingSystem() {
  utsname name{};
  if (::uname(&name) != 0) return "Unknown";
  return std::string(name.sysname) + " " + name.release;
}

unsigned long long DeviceInfo::MemoryBytes() {
  long pages = ::sysconf(_SC_PHYS_PAGES), size = ::sysconf(_SC_PAGE_SIZE);
  // sysconf gives -1 on failure, so both are checked before the cast, which would turn it into a
  // huge number.
  return pages > 0 && size > 0 ? static_cast<unsigned long long>(pages) * static_cast<unsigned long long>(size) : 0;
}

}  // namespace Orrindel::Platform
