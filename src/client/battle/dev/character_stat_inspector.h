// The developer's stat inspector: every fighter of a battle, by side, with its numbers, equipment, skills,
// perks and tags, redrawn each frame. The battle menu spawns it outside the UI list and binds its dungeon;
// it lives until closed or until its scene ends.
#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Common {
class Character;
class Dungeon;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

class CharacterStatInspector : public Platform::Component {
 public:
  Platform::Handle<Platform::Label> attackers, defenders;
  static constexpr auto Fields() {
    using T = CharacterStatInspector;
    return std::tuple{Field{"attackers", &T::attackers}, Field{"defenders", &T::defenders}};
  }

  void Init(std::shared_ptr<Common::Dungeon> d) { dungeon = std::move(d); }
  void Close() { GetNode().Destroy(); }  // bound to a control

  // The blocks of one side's characters, as the labels show them.
  static std::string CharacterText(const Common::Character& c);
  static std::string FactionText(const Common::Dungeon& dungeon, int faction);

 protected:
  void OnLateFrame() override;

 private:
  std::shared_ptr<Common::Dungeon> dungeon;
};

}  // namespace Orrindel::Client
