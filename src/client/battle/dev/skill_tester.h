// The developer's skill tester: one button per named skill of the tuning; a tap makes the local character use
// that skill on its current target at once. Placed in a scene by its template; lives until its scene ends.
#pragma once

#include <memory>
#include <tuple>

#include "platform/assets/template.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Common {
class CharacterAI;
class SkillDefinition;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

class SkillTesterEntry : public Platform::Component {
 public:
  Platform::Handle<Platform::Image> icon;
  Platform::Handle<Platform::Label> nameLabel;
  static constexpr auto Fields() {
    using T = SkillTesterEntry;
    return std::tuple{Field{"icon", &T::icon}, Field{"nameLabel", &T::nameLabel}};
  }

  void Init(const std::shared_ptr<Common::SkillDefinition>& s);
  // Bound to the entry's button: nothing without the local character's AI.
  void OnClick();
  const std::shared_ptr<Common::SkillDefinition>& Skill() const { return skill; }

 protected:
  void OnFirstFrame() override;

 private:
  std::shared_ptr<Common::SkillDefinition> skill;
  std::shared_ptr<Common::CharacterAI> playerAI;
};

class SkillTester : public Platform::Component {
 public:
  Platform::Handle<Platform::Node> container;
  std::shared_ptr<const Platform::Template> entryPrefab;
  static constexpr auto Fields() {
    using T = SkillTester;
    return std::tuple{Field{"container", &T::container}, Field{"entryPrefab", &T::entryPrefab}};
  }

 protected:
  void OnFirstFrame() override;
};

}  // namespace Orrindel::Client
