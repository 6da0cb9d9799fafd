/*
 * Runs the server program as a child process and learns its address from a pipe on the child's
 * standard output. Start forks, then reads until the first newline or the deadline; Stop ends the
 * child and closes the pipe, and the destructor calls it too. A positive pid means a child still
 * to be waited for and a non-negative output an open pipe; Stop sets both back to -1, so calling
 * it again does nothing.
 */
#include "apps/client/local_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Orrindel::Apps {

namespace {

std::string Trim(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  return text;
}

}  // namespace

LocalServer::~LocalServer() { Stop(); }

void LocalServer::Start(const std::filesystem::path& program, const std::filesystem::path& dataDir,
                        const std::filesystem::path& assetBundlesDir, double timeoutSeconds) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe for the local server");
  std::string programText = program.string();
  std::string dataText = dataDir.string();
  std::string bundlesText = assetBundlesDir.string();
  pid = fork();
  if (pid < 0) {
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    throw std::runtime_error("cannot start the local server");
  }
  if (pid == 0) {
    // Only standard output goes to the pipe; the child keeps this process's standard error.
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    std::vector<char*> argv{programText.data(), const_cast<char*>("--port"), const_cast<char*>("0"),
                            const_cast<char*>("--data-dir"), dataText.data()};
    if (!bundlesText.empty()) {
      argv.push_back(const_cast<char*>("--asset-bundles-dir"));
      argv.push_back(bundlesText.data());
    }
    argv.push_back(nullptr);
    execv(programText.c_str(), argv.data());
    // _exit skips the exit handlers and stream buffers copied from the parent; 127 is the status
    // Start looks for below.
    _exit(127);
  }
  // With the write end still open here, read would never report the end of the output after the
  // child dies.
  close(pipeEnds[1]);
  output = pipeEnds[0];

  // The first line the server writes is its handshake address, once every port is bound.
  std::string line;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  while (line.find('\n') == std::string::npos) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      Stop();
      throw std::runtime_error("the local server did not start within " + std::to_string(int(timeoutSeconds)) + " s");
    }
    pollfd waiting{output, POLLIN, 0};
    // A timeout or an interrupting signal goes back to the deadline test above.
    if (poll(&waiting, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[512];
    ssize_t got = read(output, buffer, sizeof buffer);
    if (got <= 0) {
      int status = 0;
      waitpid(pid, &status, 0);
      // The child has been waited for, so Stop must not signal this pid again; the pipe stays open
      // until Stop closes it.
      pid = -1;
      throw std::runtime_error(WIFEXITED(status) && WEXITSTATUS(status) == 127
                                   ? "cannot run the local server " + programText
                                   : "the local server stopped before it served (see its message above)");
    }
    // The line may arrive in several pieces, so reading goes on until a newline is in.
    line.append(buffer, static_cast<size_t>(got));
  }
  handshakeUrl = Trim(line.substr(0, line.find('\n')));
  if (handshakeUrl.rfind("http", 0) != 0) {
    Stop();
    throw std::runtime_error("the local server gave no handshake address but \"" + handshakeUrl + "\"");
  }
}

void LocalServer::Stop() {
  if (pid > 0) {
    kill(pid, SIGTERM);
    // 100 waits of 50 ms give the child about 5 s to end by itself.
    for (int i = 0; i < 100; ++i) {
      if (waitpid(pid, nullptr, WNOHANG) == pid) {
        pid = -1;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (pid > 0) {
      kill(pid, SIGKILL);
      // SIGKILL cannot be caught, so this wait may block; it also keeps a zombie from staying
      // behind.
      waitpid(pid, nullptr, 0);
      pid = -1;
    }
  }
  if (output >= 0) {
    close(output);
    output = -1;
  }
}

}  // namespace Orrindel::Apps
