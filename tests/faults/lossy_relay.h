// A UDP relay between one client and one server port that loses, holds back and repeats datagrams on a seeded
// schedule, as a poor mobile network does. The client talks to Port(); the relay forwards to the target and
// sends the target's answers back to whoever last wrote to it.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace Orrindel::Testing {

class LossyRelay {
 public:
  struct Faults {
    int LossPercent = 0;
    int HoldPercent = 0;    // held back until after the next datagram: out of order
    int RepeatPercent = 0;  // sent twice
  };

  LossyRelay(uint16_t targetPort, Faults faults, uint64_t seed)
      : faults(faults), lossPercent(faults.LossPercent), random(seed) {
    outside = Bound(0);
    inside = Bound(0);
    target = Loopback(targetPort);
    thread = std::thread([this] { Run(); });
  }
  ~LossyRelay() {
    stopping = true;
    thread.join();
    close(outside);
    close(inside);
  }

  uint16_t Port() const {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(outside, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
  }
  // From now on, from any thread.
  void SetLoss(int percent) { lossPercent = percent; }
  int Dropped() const { return dropped; }
  int Reordered() const { return reordered; }

 private:
  static sockaddr_in Loopback(uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
  }
  static int Bound(uint16_t port) {
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address = Loopback(port);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    return fd;
  }
  struct Held {
    std::vector<char> Bytes;
    int From;
  };

  void Run() {
    std::vector<char> buffer(65536);
    std::optional<Held> held;
    while (!stopping) {
      pollfd fds[2] = {{outside, POLLIN, 0}, {inside, POLLIN, 0}};
      if (poll(fds, 2, 5) <= 0) continue;
      for (int side = 0; side < 2; ++side) {
        if (!(fds[side].revents & POLLIN)) continue;
        sockaddr_in from{};
        socklen_t length = sizeof from;
        ssize_t n =
            recvfrom(fds[side].fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (n <= 0) continue;
        if (side == 0) client = from;
        std::vector<char> bytes(buffer.begin(), buffer.begin() + n);
        int roll = Roll();
        if (roll < lossPercent) {
          ++dropped;
          continue;
        }
        if (!held && Roll() < faults.HoldPercent) {
          held = Held{std::move(bytes), side};
          ++reordered;
          continue;
        }
        Forward(bytes, side);
        if (Roll() < faults.RepeatPercent) Forward(bytes, side);
        if (held) {
          Forward(held->Bytes, held->From);
          held.reset();
        }
      }
    }
  }
  void Forward(const std::vector<char>& bytes, int from) {
    if (from == 0)
      sendto(inside, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&target), sizeof target);
    else if (client)
      sendto(outside, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&*client), sizeof *client);
  }
  int Roll() { return std::uniform_int_distribution<int>(0, 99)(random); }

  Faults faults;
  std::atomic<int> lossPercent;
  std::mt19937_64 random;
  int outside, inside;
  sockaddr_in target;
  std::optional<sockaddr_in> client;
  std::atomic<bool> stopping{false};
  std::atomic<int> dropped{0}, reordered{0};
  std::thread thread;
};

}  // namespace Orrindel::Testing
