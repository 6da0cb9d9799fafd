#include "common/foundation/event_manager.h"

namespace Orrindel::Common {
namespace {
// Tells a relay delegate apart from any other callable that a bus might own.
constexpr char kRelayTag = 0;
}  // namespace

EventManager::EventManager() : self(std::make_shared<EventManager*>(this)) {}

EventManager::~EventManager() = default;

void EventManager::AddListener(std::string_view eventName, HandleEventDelegate listener) {
  EventEntry* entry = eventListeners.Find(eventName);
  if (!entry) entry = &eventListeners.Set(std::string(eventName), EventEntry{});
  entry->Listeners.Add(std::move(listener));
}

void EventManager::RemoveListener(std::string_view eventName, const HandleEventDelegate& listener) {
  if (EventEntry* entry = eventListeners.Find(eventName)) entry->Listeners.Remove(listener);
}

void EventManager::SendEvent(std::string_view eventName, Object* sender, const std::any& data) {
  // The listener list is the one of this moment (Invoke calls a snapshot); the relays are read only after
  // every listener has returned, so a relay set up by a listener already receives this event.
  if (const EventEntry* entry = eventListeners.Find(eventName)) {
    HandleEvent listeners = entry->Listeners;  // the entry may move if a listener adds a new name
    if (!listeners.Empty()) listeners.Invoke(eventName, sender, data);
  }
  if (!EventRelays.Empty()) {
    HandleEvent relays = EventRelays;
    relays.Invoke(eventName, sender, data);
  }
}

void EventManager::Clear() {
  eventListeners.clear();
  EventRelays = HandleEvent{};
}

EventManager::HandleEventDelegate EventManager::RelayDelegate() {
  std::weak_ptr<EventManager*> target = self;
  return HandleEventDelegate::Of(
      this,
      [target](std::string_view eventName, Object* sender, const std::any& data) {
        if (auto bus = target.lock()) (*bus)->SendEvent(eventName, sender, data);
      },
      &kRelayTag);
}

void EventManager::SetupRelay(EventManager& dispatcher) { dispatcher.EventRelays.Add(RelayDelegate()); }

void EventManager::StopRelay(EventManager& dispatcher) { dispatcher.EventRelays.Remove(RelayDelegate()); }

const EventManager::EventEntry* EventManager::FindEntry(std::string_view eventName) const {
  return eventListeners.Find(eventName);
}

}  // namespace Orrindel::Common
