/*
 * Checks whom an event bus calls, in which order, and what happens when listeners or relays change
 * during a send. A bus calls its own listeners in the order they were added and then passes the
 * event on to the buses that relay from it, with the same sender and argument. Recorder objects
 * append to one log vector per test, so comparing the log checks the calls and their order at
 * once. The log is a local that recorders point to, so it has to outlive their last call.
 */
#include "common/foundation/event_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/foundation/global_event_manager.h"
#include "common/foundation/varn_property_changed_event_args.h"

namespace Orrindel::Common {
namespace {

// Deriving from Object lets a recorder stand in as a sender as well as listen. One that listens
// needs its log set, which MakeRecorder does; a bare Recorder has a null log and can serve just as
// a sender.
struct Recorder : Object {
  std::vector<std::string>* log = nullptr;
  std::string name;
  Object* lastSender = nullptr;
  std::any lastArgument;

  void Hear(std::string_view eventName, Object* sender, const std::any& e) {
    log->push_back(name + ":" + std::string(eventName));
    lastSender = sender;
    lastArgument = e;
  }
  // Writes a fixed mark instead of the event name, so the log tells which of the two methods of
  // the same object was called.
  void Other(std::string_view, Object*, const std::any&) { log->push_back(name + ":other"); }
};

std::shared_ptr<Recorder> MakeRecorder(std::vector<std::string>& log, std::string name) {
  auto recorder = std::make_shared<Recorder>();
  recorder->log = &log;
  recorder->name = std::move(name);
  return recorder;
}

TEST(EventManager, CountsDuplicateListenersAndRemovesOneAtATime) {
  std::vector<std::string> log;
  auto a = MakeRecorder(log, "a");
  EventManager bus;
  bus.SendEvent("never", nullptr);
  EXPECT_EQ(bus.FindEntry("never"), nullptr);  // sending adds no entry

  bus.AddListener("ping", a, &Recorder::Hear);
  bus.AddListener("ping", a, &Recorder::Other);
  // Adding the same object and method again is not merged with the first entry: each addition is
  // called once per event and needs its own removal.
  bus.AddListener("ping", a, &Recorder::Hear);
  bus.SendEvent("ping", nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"a:ping", "a:other", "a:ping"}));

  // The last equal listener goes: the order of the rest stays.
  bus.RemoveListener("ping", a, &Recorder::Hear);
  log.clear();
  bus.SendEvent("ping", nullptr);
  // From Hear, Other, Hear the last Hear is gone, which leaves "a:ping", "a:other". Removing the
  // first one instead would have left them the other way round.
  EXPECT_EQ(log, (std::vector<std::string>{"a:ping", "a:other"}));

  bus.RemoveListener("ping", a, &Recorder::Hear);
  bus.RemoveListener("ping", a, &Recorder::Hear);  // no longer there
  bus.RemoveListener("unknown", a, &Recorder::Hear);
  log.clear();
  bus.SendEvent("ping", nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"a:other"}));
  bus.RemoveListener("ping", a, &Recorder::Other);
  EXPECT_NE(bus.FindEntry("ping"), nullptr);  // an emptied entry stays
}

TEST(EventManager, RelaysAfterItsOwnListenersWithTheSameSenderAndArgument) {
  std::vector<std::string> log;
  auto local = MakeRecorder(log, "local");
  auto global = MakeRecorder(log, "global");
  EventManager source;
  EventManager receiver;
  source.AddListener("Player:Changed", local, &Recorder::Hear);
  receiver.AddListener("Player:Changed", global, &Recorder::Hear);

  // Relays are counted like listeners: two set-ups deliver each event twice, and each StopRelay
  // takes away one of them.
  receiver.SetupRelay(source);
  receiver.SetupRelay(source);
  Recorder sender;
  source.SendEvent("Player:Changed", &sender, VarnPropertyChangedEventArgs("Level", 3));
  EXPECT_EQ(log, (std::vector<std::string>{"local:Player:Changed", "global:Player:Changed", "global:Player:Changed"}));
  EXPECT_EQ(global->lastSender, &sender);
  // The pointer form of any_cast gives nullptr for a wrong type instead of throwing, so the
  // assertion below can report it.
  const auto* args = std::any_cast<VarnPropertyChangedEventArgs>(&global->lastArgument);
  ASSERT_NE(args, nullptr);
  EXPECT_EQ(args->Name, "Level");
  // Value is itself a std::any, so its content needs a second cast to the exact type that was
  // stored, here int.
  EXPECT_EQ(std::any_cast<int>(args->Value), 3);

  receiver.StopRelay(source);
  log.clear();
  source.SendEvent("Player:Changed", nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"local:Player:Changed", "global:Player:Changed"}));
  receiver.StopRelay(source);
  receiver.StopRelay(source);  // none left: nothing happens
  log.clear();
  source.SendEvent("Player:Changed", nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"local:Player:Changed"}));
}

TEST(EventManager, ASendCallsTheListenersOfItsStartAndRelaysSetUpMeanwhile) {
  std::vector<std::string> log;
  auto late = MakeRecorder(log, "late");
  auto removed = MakeRecorder(log, "removed");
  auto relayed = MakeRecorder(log, "relayed");
  EventManager bus;
  EventManager other;
  other.AddListener("go", relayed, &Recorder::Hear);
  int owner = 0;
  bus.AddListener("go", EventManager::HandleEventDelegate::Of(&owner, [&](std::string_view, Object*, const std::any&) {
                    log.push_back("first");
                    bus.AddListener("go", late, &Recorder::Hear);        // not called for this event
                    bus.RemoveListener("go", removed, &Recorder::Hear);  // still called for this event
                    other.SetupRelay(bus);                               // receives this event
                    bus.SendEvent("nested", nullptr);                    // delivered whole, depth first
                  }));
  bus.AddListener("go", removed, &Recorder::Hear);
  bus.AddListener("nested", removed, &Recorder::Other);
  bus.SendEvent("go", nullptr);
  // The nested event runs to its end inside the first listener, so "removed:other" comes before
  // "removed:go". The removed listener is still called for this event, "late" is missing, and the
  // relay set up during the send comes last because relays follow the bus's own listeners.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "removed:other", "removed:go", "relayed:go"}));
}

TEST(EventManager, AThrowingListenerStopsTheRestAndTheRelays) {
  std::vector<std::string> log;
  auto after = MakeRecorder(log, "after");
  auto relayed = MakeRecorder(log, "relayed");
  EventManager bus;
  EventManager receiver;
  // The relay is there to show that an exception skips it too, not just the listeners that come
  // later in the list.
  receiver.SetupRelay(bus);
  receiver.AddListener("boom", relayed, &Recorder::Hear);
  int owner = 0;
  bus.AddListener("boom", EventManager::HandleEventDelegate::Of(&owner, [](std::string_view, Object*, const std::any&) {
                    throw std::runtime_error("listener failed");
                  }));
  bus.AddListener("boom", after, &Recorder::Hear);
  // The exception leaves SendEvent and reaches the sender. Listeners added before the throwing one
  // would already have run by then.
  EXPECT_THROW(bus.SendEvent("boom", nullptr), std::runtime_error);
  EXPECT_TRUE(log.empty());
}

TEST(EventManager, ARelayIntoADestroyedBusForwardsNothing) {
  EventManager source;
  {
    // The receiver is destroyed at the end of this block without a StopRelay, so the source still
    // has the relay set up when it sends.
    EventManager receiver;
    receiver.SetupRelay(source);
  }
  EXPECT_NO_THROW(source.SendEvent("after", nullptr));
}

TEST(GlobalEventManager, IsOneBusForTheWholeProcess) {
  std::vector<std::string> log;
  auto listener = MakeRecorder(log, "g");
  GlobalEventManager::Instance().AddListener("Global:Test", listener, &Recorder::Hear);
  EXPECT_EQ(&GlobalEventManager::Instance(), &GlobalEventManager::Instance());
  GlobalEventManager::Instance().SendEvent("Global:Test", nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"g:Global:Test"}));
  // The bus outlives this test, so the listener is taken off again before the local log that it
  // writes to goes away.
  GlobalEventManager::Instance().RemoveListener("Global:Test", listener, &Recorder::Hear);
}

}  // namespace
}  // namespace Orrindel::Common
