// A bus of named events. A sender names an event, passes itself and one optional argument, and every listener
// of that name on this bus hears it at once, in order of addition; then every bus that relays from this one
// hears it too. The global bus, each player, each dungeon and each character own one.
//
// The argument is a std::any: a card, an id, a VarnPropertyChangedEventArgs, a parameter map, or empty. The
// sender is the raising object; listeners test its type with dynamic_cast and compare addresses.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/event.h"
#include "base/object.h"
#include "base/ordered_map.h"

namespace Orrindel::Common {

class EventManager : public Object {
 public:
  using HandleEventDelegate = Delegate<std::string_view, Object*, const std::any&>;
  using HandleEvent = Event<std::string_view, Object*, const std::any&>;

  // The listeners of one event name.
  struct EventEntry {
    HandleEvent Listeners;
    void Invoke(std::string_view eventName, Object* sender, const std::any& e) const {
      if (!Listeners.Empty()) Listeners.Invoke(eventName, sender, e);
    }
  };

  EventManager();
  ~EventManager() override;
  // A bus is an identity that others relay into; it is never copied.
  EventManager(const EventManager&) = delete;
  EventManager& operator=(const EventManager&) = delete;

  // Every event sent on this bus, whatever its name, after its own listeners have heard it.
  HandleEvent EventRelays;

  // Appends the listener; a listener added twice is called twice.
  void AddListener(std::string_view eventName, HandleEventDelegate listener);
  template <class Ref, class Method>
  void AddListener(std::string_view eventName, Ref target, Method method) {
    AddListener(eventName, HandleEventDelegate::Bind(std::move(target), method));
  }
  // Removes the last listener equal to `listener` (same object and method); nothing when there is none.
  void RemoveListener(std::string_view eventName, const HandleEventDelegate& listener);
  template <class Ref, class Method>
  void RemoveListener(std::string_view eventName, Ref target, Method method) {
    RemoveListener(eventName, HandleEventDelegate::Bind(std::move(target), method));
  }

  void SendEvent(std::string_view eventName, Object* sender, const std::any& data = {});
  // Forgets every listener and every relay out of this bus.
  void Clear();

  // Called on the receiving bus with the source: from then on every event sent on `dispatcher` is sent again
  // here. Set up twice, it forwards twice. The relay holds this bus weakly: once it is destroyed, nothing is
  // forwarded to it.
  void SetupRelay(EventManager& dispatcher);
  // Removes one relay from `dispatcher` into this bus; nothing when there is none.
  void StopRelay(EventManager& dispatcher);

  // The entry of a name, or null when no listener was ever added under it.
  const EventEntry* FindEntry(std::string_view eventName) const;

 private:
  HandleEventDelegate RelayDelegate();

  OrderedMap<std::string, EventEntry> eventListeners;
  // Lives exactly as long as this bus; relays check it before they forward.
  std::shared_ptr<EventManager*> self;
};

}  // namespace Orrindel::Common
