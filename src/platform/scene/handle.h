// Handle<T>: how anything outside the scene refers to a node or a component. The scene owns its objects; a
// handle reads as empty once its object is destroyed and throws NullReferenceError when followed empty. A handle
// never keeps an object alive, and the object's memory outlives the frame in which it was destroyed, so a raw
// pointer taken from a handle is good until the end of the current call.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

#include "base/error.h"
#include "base/event.h"
#include "base/object.h"

namespace Orrindel::Platform {

// Shared between an object and its handles; the object clears it when destroyed.
struct HandleAnchor {
  Object* Target = nullptr;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(std::shared_ptr<const HandleAnchor> anchor, T* pointer) : anchor(std::move(anchor)), pointer(pointer) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
      : anchor(other.Anchor()), pointer(other.Raw()) {}

  // The object, or null once it has been destroyed.
  T* Get() const { return anchor && anchor->Target ? pointer : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = Get();
    if (!object) throw NullReferenceError("The object of this handle has been destroyed or was never set.");
    return *object;
  }

  // A handle of another type to the same object; empty when the object is not one.
  template <class U>
  Handle<U> As() const {
    auto* cast = dynamic_cast<U*>(Get());
    return cast ? Handle<U>(anchor, cast) : Handle<U>();
  }

  // Two handles are equal when they reach the same live object; every empty handle equals every other.
  template <class U>
  bool operator==(const Handle<U>& other) const {
    return static_cast<const void*>(Identity()) == static_cast<const void*>(other.Identity());
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* other) const { return Identity() == Identity(other); }

  const std::shared_ptr<const HandleAnchor>& Anchor() const { return anchor; }
  T* Raw() const { return pointer; }  // the address even after destruction, for identity only
  const void* Identity() const { return Identity(Get()); }

 private:
  static const void* Identity(const T* object) {
    if constexpr (std::is_polymorphic_v<T>)
      return object ? dynamic_cast<const void*>(object) : nullptr;
    else
      return object;
  }

  std::shared_ptr<const HandleAnchor> anchor;
  T* pointer = nullptr;
};

}  // namespace Orrindel::Platform

namespace Orrindel {

// Events bound to a scene object skip it once it is destroyed.
template <class T>
struct DelegateTarget<Platform::Handle<T>> {
  static T* Lock(const Platform::Handle<T>& ref) { return ref.Get(); }
  static const void* Address(const Platform::Handle<T>& ref) {
    if constexpr (std::is_polymorphic_v<T>)
      return ref.Raw() ? dynamic_cast<const void*>(ref.Raw()) : nullptr;
    else
      return ref.Raw();
  }
};

}  // namespace Orrindel
