// The common base of everything that sends an event or is handed around as "some object": the player, a
// dungeon, a character, a scene component. A receiver asks what it got with dynamic_cast and compares addresses.
#pragma once

namespace Orrindel {

class Object {
 public:
  Object() = default;
  Object(const Object&) = default;
  Object& operator=(const Object&) = default;
  virtual ~Object() = default;
};

}  // namespace Orrindel
