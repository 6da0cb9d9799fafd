// A named point of a character's rig: where overlays, effects and projectiles attach. Placed on nodes of rig
// templates with the names it answers to; the skeletal model proxy also puts one on each point of the rig
// itself, named after the point.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "platform/scene/component.h"

namespace Orrindel::Client {

class CharacterAttachment : public Platform::Component {
 public:
  std::vector<std::string> ids;

  static constexpr auto Fields() { return std::tuple{Field{"ids", &CharacterAttachment::ids}}; }

  // Exact and case-sensitive.
  bool ContainsId(const std::string& id) const;
};

}  // namespace Orrindel::Client
