#include "base/event.h"

#include <gtest/gtest.h>

#include <string>

namespace Orrindel {
namespace {

struct Listener {
  std::vector<std::string>* log;
  std::string name;
  void Hear(int value) { log->push_back(name + std::to_string(value)); }
  void Other(int) { log->push_back(name + "-other"); }
};

TEST(Event, RemovesTheLastEqualListenerByObjectAndMethod) {
  std::vector<std::string> log;
  auto a = std::make_shared<Listener>(Listener{&log, "a"});
  Event<int> event;
  event.Add(a, &Listener::Hear);
  event.Add(a, &Listener::Other);
  event.Add(a, &Listener::Hear);
  event.Remove(a, &Listener::Hear);
  event(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "a-other"}));
  event.Remove(a, &Listener::Hear);
  event.Remove(a, &Listener::Hear);  // absent: nothing happens
  EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, CallsASnapshotAndSkipsFreedTargets) {
  std::vector<std::string> log;
  auto a = std::make_shared<Listener>(Listener{&log, "a"});
  auto b = std::make_shared<Listener>(Listener{&log, "b"});
  Event<int> event;
  event.Add(Delegate<int>::Of(nullptr, [&](int) {
    event.Remove(b, &Listener::Hear);  // removed during the call: still called this time
    event.Add(a, &Listener::Other);    // added during the call: first called next time
  }));
  event.Add(b, &Listener::Hear);
  event(1);
  EXPECT_EQ(log, (std::vector<std::string>{"b1"}));
  log.clear();
  event.Add(b, &Listener::Hear);
  b.reset();  // the delegate held it weakly, so it is gone and is skipped
  event(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a-other"}));
}

}  // namespace
}  // namespace Orrindel
