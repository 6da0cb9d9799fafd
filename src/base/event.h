// Multicast events. A listener is a Delegate: a method bound to an object, or a callable bound to an owner.
// Two delegates are equal when they have the same object and the same method, so a listener is removed the way
// it was added. Lists are copy-on-write: raising an event calls a snapshot, so listeners may add and remove
// listeners, or destroy themselves, while it runs. A delegate never calls into a freed object: one bound to a
// shared object holds it weakly and pins it for the call; one bound to a scene object goes through its Handle.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Orrindel {

// How a delegate reaches its object. Lock gives something that dereferences to the object, or a null value once
// the object has gone; Address gives the object's identity. Other kinds of reference (the scene's Handle)
// specialise this next to themselves.
template <class Ref>
struct DelegateTarget;

template <class T>
struct DelegateTarget<std::weak_ptr<T>> {
  static std::shared_ptr<T> Lock(const std::weak_ptr<T>& ref) { return ref.lock(); }
  static const void* Address(const std::weak_ptr<T>& ref) { return ref.lock().get(); }
};

// A plain pointer, for an object that outlives every event it listens to (a bus relaying into another).
template <class T>
struct DelegateTarget<T*> {
  static T* Lock(T* ref) { return ref; }
  static const void* Address(T* ref) { return ref; }
};

template <class... Args>
class Delegate {
 public:
  using Function = std::function<void(Args...)>;

  // A method of an object held in shared ownership; held weakly.
  template <class T, class Method>
  static Delegate Bind(const std::shared_ptr<T>& target, Method method) {
    return Bind(std::weak_ptr<T>(target), method);
  }

  template <class Ref, class Method>
  static Delegate Bind(Ref target, Method method) {
    Delegate d;
    d.target = DelegateTarget<Ref>::Address(target);
    d.methodType = &typeid(Method);
    static_assert(sizeof(Method) <= sizeof(d.method), "method pointer too large");
    std::memcpy(d.method.data(), &method, sizeof(Method));
    d.call = [target = std::move(target), method](Args... args) {
      if (auto object = DelegateTarget<Ref>::Lock(target)) ((*object).*method)(std::forward<Args>(args)...);
    };
    return d;
  }

  // A callable that belongs to `owner`; `tag` tells apart several callables of one owner.
  static Delegate Of(const void* owner, Function function, const void* tag = nullptr) {
    Delegate d;
    d.target = owner;
    d.methodType = &typeid(void);
    std::memcpy(d.method.data(), &tag, sizeof tag);
    d.call = std::move(function);
    return d;
  }

  void operator()(Args... args) const {
    if (call) call(std::forward<Args>(args)...);
  }

  const void* Target() const { return target; }

  bool operator==(const Delegate& other) const {
    return target == other.target && *methodType == *other.methodType && method == other.method;
  }

 private:
  Delegate() = default;

  const void* target = nullptr;
  const std::type_info* methodType = &typeid(void);
  std::array<unsigned char, 2 * sizeof(void*)> method{};
  Function call;
};

template <class... Args>
class Event {
 public:
  using Listener = Delegate<Args...>;

  void Add(Listener listener) {
    auto next = std::make_shared<std::vector<Listener>>(listeners ? *listeners : std::vector<Listener>{});
    next->push_back(std::move(listener));
    listeners = std::move(next);
  }

  // Binds and adds in one step: event.Add(shared_from_this(), &Screen::OnChanged).
  template <class Ref, class Method>
  void Add(Ref target, Method method) {
    Add(Listener::Bind(std::move(target), method));
  }

  // Removes the last listener equal to `listener`; nothing when there is none.
  void Remove(const Listener& listener) {
    if (!listeners) return;
    for (size_t i = listeners->size(); i-- > 0;) {
      if ((*listeners)[i] == listener) {
        auto next = std::make_shared<std::vector<Listener>>(*listeners);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        listeners = std::move(next);
        return;
      }
    }
  }

  template <class Ref, class Method>
  void Remove(Ref target, Method method) {
    Remove(Listener::Bind(std::move(target), method));
  }

  // Removes every listener bound to `target`.
  void RemoveTarget(const void* target) {
    if (!listeners) return;
    auto next = std::make_shared<std::vector<Listener>>(*listeners);
    std::erase_if(*next, [target](const Listener& l) { return l.Target() == target; });
    listeners = std::move(next);
  }

  void Clear() { listeners.reset(); }
  bool Empty() const { return !listeners || listeners->empty(); }
  size_t Count() const { return listeners ? listeners->size() : 0; }

  // Calls the listeners as they were when the call began, in order of addition.
  void Invoke(Args... args) const {
    auto snapshot = listeners;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) listener(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  std::shared_ptr<const std::vector<Listener>> listeners;
};

}  // namespace Orrindel
