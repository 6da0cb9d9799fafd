/*
 * Checks a link, then hands it to xdg-open in a child process that a detached thread waits for;
 * true means only that the opener started, not that it succeeded.
 */
#include "platform/device/open_url.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <thread>

#include "base/log.h"
#include "base/text.h"

extern char** environ;

namespace Orrindel::Platform {

bool IsOpenableUrl(std::string_view url) {
  bool known = false;
  for (std::string_view scheme : {"http://", "https://", "mailto:"})
    if (url.size() > scheme.size() && EqualsIgnoreAsciiCase(url.substr(0, scheme.size()), scheme)) known = true;
  if (!known) return false;
  // As unsigned char, UTF-8 bytes from 0x80 up cannot turn negative and count as blanks.
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7F) return false;
  return true;
}

bool OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Log::Warning("Refused to open a link that is not a web address: {}", url);
    return false;
  }
  std::string link(url);
  std::string program = "xdg-open";
  char* argv[] = {program.data(), link.data(), nullptr};
  // Ignoring SIGCHLD would change the whole process, so a short-lived thread reaps the opener instead.
  pid_t pid = 0;
  if (::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    Log::Warning("Cannot start the link opener for {}", url);
    return false;
  }
  // Without waitpid the finished child would stay a zombie.
  std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
  return true;
}

}  // namespace Orrindel::Platform
