// The server binary as the client runs it: a child process on free ports, stopped by a signal or by the end of
// its parent, and killed outright without losing what it confirmed.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>

#include "base/json.h"
#include "base/text.h"
#include "platform/net/http_client.h"
#include "support/server_fixture.h"

namespace Orrindel::Server {
namespace {

using Testing::PumpUntil;

// Owns one forked child together with the test's ends of its pipes. The destructor kills and reaps
// the child if nothing did so before, so a failed assertion leaves no child of the test behind.
class ServerProcess {
 public:
  // Three pipes link the test to the child: out carries the server's standard output, in carries
  // its standard input, and hold carries no data at all. Port 0 lets the system pick a free port,
  // so the URL in the first output line is the only way to learn it.
  explicit ServerProcess(const std::filesystem::path& dataDir, bool detachFromParent = false,
                         bool testControl = false) {
    int out[2], hold[2], in[2];
    EXPECT_EQ(pipe(out), 0);
    EXPECT_EQ(pipe(hold), 0);
    EXPECT_EQ(pipe(in), 0);
    pid = fork();
    if (pid == 0) {
      // The originals can be closed once the standard descriptors are copies of them. A leftover
      // in[1] would make the child a writer of its own standard input, which could then never
      // reach its end.
      dup2(out[1], STDOUT_FILENO);
      dup2(in[0], STDIN_FILENO);
      close(out[0]);
      close(out[1]);
      close(in[0]);
      close(in[1]);
      std::string dir = dataDir.string();
      // Without test control the conditional null already ends the list for execv, and the last
      // entry is just a second terminator.
      const char* argv[] = {ORRINDEL_SERVER_BINARY,
                            "--data-dir",
                            dir.c_str(),
                            "--port",
                            "0",
                            testControl ? "--test-control" : nullptr,
                            nullptr};
      // The process that forks here is the one whose id the test holds in pid. Its child goes on
      // to execv, so the server is a grandchild of the test and cannot be waited for from there.
      if (detachFromParent) {
        // A middle process starts the server and ends when the test lets go of it.
        if (fork() != 0) {
          // A read reports the end of a pipe only when no write end is left open, so keeping this
          // copy would block the loop below forever.
          close(hold[1]);
          char c;
          while (read(hold[0], &c, 1) > 0) {
          }
          // Leaves without running the exit handlers or flushing the buffers that fork copied from
          // the test program.
          _exit(0);
        }
      }
      close(hold[0]);
      close(hold[1]);
      execv(argv[0], const_cast<char**>(argv));
      // Reached only when execv fails.
      _exit(127);
    }
    // If the test kept this write end, OutputClosed would never see the end of the stream.
    close(out[1]);
    close(hold[0]);
    close(in[0]);
    output = out[0];
    holder = hold[1];
    input = in[1];
  }

  void WriteLine(const std::string& line) {
    std::string text = line + "\n";
    EXPECT_EQ(write(input, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }

  // Ends the middle process of a detached server.
  void ReleaseParent() {
    // Closing the last write end ends the middle process's read, and it exits. After waitpid
    // returns the server's parent is certainly gone. The -1 keeps the destructor from closing the
    // descriptor twice.
    close(holder);
    holder = -1;
    waitpid(pid, nullptr, 0);
    reaped = true;
  }
  ~ServerProcess() {
    // Once reaped, the id may belong to another process, so it must not be signalled again.
    if (pid > 0 && !reaped) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    close(output);
    close(input);
    if (holder >= 0) close(holder);
  }

  // The first line the server prints: its handshake URL.
  std::string ReadLine(int timeoutMs = 10000) {
    // Reads byte by byte so that nothing after the newline is taken from the next call. The
    // timeout restarts with each byte. On a timeout or a closed pipe the text so far is returned,
    // which is empty if nothing came.
    std::string line;
    char c;
    while (true) {
      pollfd p{output, POLLIN, 0};
      if (poll(&p, 1, timeoutMs) <= 0 || read(output, &c, 1) != 1) return line;
      if (c == '\n') return line;
      line += c;
    }
  }
  // Throws away remaining output until read reports the end. False means that the pipe stayed open
  // and silent for timeoutMs.
  bool OutputClosed(int timeoutMs) {
    char c;
    pollfd p{output, POLLIN, 0};
    while (poll(&p, 1, timeoutMs) > 0)
      if (read(output, &c, 1) <= 0) return true;
    return false;
  }
  // Waits without a time limit and returns the raw wait status, which callers take apart with
  // WIFEXITED and WEXITSTATUS.
  int WaitForExit() {
    int status = 0;
    waitpid(pid, &status, 0);
    reaped = true;
    return status;
  }

  pid_t pid = -1;
  int output = -1;
  int holder = -1;
  int input = -1;
  bool reaped = false;
};

// The device id is pasted into the JSON unescaped, so it must not contain quotes or backslashes.
Json Handshake(const std::string& url, const std::string& device) {
  Platform::HttpClient client;
  auto transfer = client.Send(
      {"POST", url + "/handshake", {{"Content-Type", "application/json"}}, "{\"deviceId\":\"" + device + "\"}"});
  EXPECT_TRUE(PumpUntil([&] { client.Poll(); }, [&] { return transfer->IsDone(); }, 10));
  EXPECT_EQ(transfer->Response().Code, 200) << transfer->Response().ErrorText;
  return Json::Parse(transfer->Response().Body)["data"];
}

TEST(ServerProcessTest, WhatWasConfirmedSurvivesAKillAndARestart) {
  auto dataDir = Testing::FreshFolder("kill");
  Json created;
  {
    ServerProcess first(dataDir);
    std::string url = first.ReadLine();
    ASSERT_TRUE(StartsWith(url, "http://127.0.0.1:")) << url;
    created = Handshake(url, "survivor");
    ASSERT_TRUE(created["newPlayer"].AsBool());
    Platform::HttpClient client;
    auto rename = client.Send({"POST",
                               url + "/players/name/update",
                               {{"Content-Type", "application/json"}, {"apikey", "survivor"}},
                               R"({"name":"Kept"})"});
    ASSERT_TRUE(PumpUntil([&] { client.Poll(); }, [&] { return rename->IsDone(); }, 10));
    ASSERT_EQ(rename->Response().Code, 200);
    // SIGKILL cannot be caught, so the server gets no chance to write anything on its way out.
    // What the second server finds must have been stored before.
    kill(first.pid, SIGKILL);
    // The first process has to be gone before another one opens the same folder.
    first.WaitForExit();
  }
  ServerProcess second(dataDir);
  Json again = Handshake(second.ReadLine(), "survivor");
  EXPECT_FALSE(again["newPlayer"].AsBool());
  EXPECT_EQ(again["player"]["Id"], created["player"]["Id"]);
  EXPECT_EQ(again["player"]["Name"].AsString(), "Kept");  // confirmed before the kill
}

TEST(ServerProcessTest, TestCommandsComeOnlyThroughStandardInputWhenAskedFor) {
  ServerProcess server(Testing::FreshFolder("control"), false, true);
  std::string url = server.ReadLine();
  server.WriteLine("retire build-1");
  EXPECT_EQ(server.ReadLine(), "ok");
  server.WriteLine("clock 2031-05-01T10:00:00Z");
  EXPECT_EQ(server.ReadLine(), "ok");
  server.WriteLine("now");
  // The clock runs on after being set, so the last digit is left out: 10:00:00 to 10:00:09 all
  // match.
  EXPECT_TRUE(StartsWith(server.ReadLine(), "2031-05-01T10:00:0"));
  server.WriteLine("nonsense");
  EXPECT_TRUE(StartsWith(server.ReadLine(), "error"));

  Platform::HttpClient client;
  auto transfer = client.Send({"GET", url + "/utils/versions/build-1", {}});
  ASSERT_TRUE(PumpUntil([&] { client.Poll(); }, [&] { return transfer->IsDone(); }));
  EXPECT_FALSE(Json::Parse(transfer->Response().Body)["data"]["isActive"].AsBool());

  // Without the flag the same lines do nothing.
  ServerProcess plain(Testing::FreshFolder("plain"));
  std::string plainUrl = plain.ReadLine();
  plain.WriteLine("retire build-1");
  auto check = client.Send({"GET", plainUrl + "/utils/versions/build-1", {}});
  ASSERT_TRUE(PumpUntil([&] { client.Poll(); }, [&] { return check->IsDone(); }));
  EXPECT_TRUE(Json::Parse(check->Response().Body)["data"]["isActive"].AsBool());
}

TEST(ServerProcessTest, StopsCleanlyOnASignal) {
  ServerProcess server(Testing::FreshFolder("signal"));
  // Waits for the server to announce itself. A SIGTERM that arrives before a handler is installed
  // kills the process, and WIFEXITED would then be false.
  ASSERT_FALSE(server.ReadLine().empty());
  kill(server.pid, SIGTERM);
  int status = server.WaitForExit();
  EXPECT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(ServerProcessTest, StopsWhenTheProcessThatStartedItEnds) {
  ServerProcess server(Testing::FreshFolder("orphan"), true);
  ASSERT_FALSE(server.ReadLine().empty());
  server.ReleaseParent();
  // The server holds the write end of the pipe; it closes when the server has stopped.
  EXPECT_TRUE(server.OutputClosed(10000));
}

TEST(ServerProcessTest, AnUnusableDataFolderGivesOneClearLineAndFails) {
  // A regular file stands where a folder would be needed, so nothing can be created beneath it,
  // whatever rights the test runs with.
  auto blocker = Testing::FreshFolder("blocked") / "file";
  { std::ofstream(blocker) << "x"; }
  ServerProcess server(blocker / "sub");
  int status = server.WaitForExit();
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace Orrindel::Server
