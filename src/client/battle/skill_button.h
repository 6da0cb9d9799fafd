// One skill button of the battle HUD: the skill's icon, its cooldown fill, its lock, and a glow that shows
// once the skill has stayed usable for a moment. A tap asks the nearest skill handler above (the HUD) to cast.
#pragma once

#include <memory>
#include <tuple>

#include "base/fields.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Common {
class SkillDefinition;
}

namespace Orrindel::Client {

class ISkillButtonHandler {
 public:
  virtual ~ISkillButtonHandler() = default;
  virtual void OnSkillButtonPressed(const std::shared_ptr<Common::SkillDefinition>& skill) = 0;
};

class SkillButton : public Platform::Component {
 public:
  static constexpr double GlowDelaySeconds = 3;
  static constexpr const char* SkillReadyEvent = "tutorial_skill_ready";

  Platform::Handle<Platform::Image> icon;
  Platform::Handle<Platform::Button> button;
  Platform::Handle<Platform::Image> fill;
  Platform::Handle<Platform::Node> glow;
  Platform::Handle<Platform::Node> lockIconGO;

  static constexpr auto Fields() {
    using T = SkillButton;
    return std::tuple{Field{"icon", &T::icon}, Field{"button", &T::button}, Field{"fill", &T::fill},
                      Field{"glow", &T::glow}, Field{"lockIconGO", &T::lockIconGO}};
  }

  void Init(std::shared_ptr<Common::SkillDefinition> skill);
  const std::shared_ptr<Common::SkillDefinition>& Skill() const { return skill; }
  void SetCooldown(float amount);
  void SetInteractable(bool value);
  void SetIsLocked(bool locked);
  bool GlowPending() const { return glowPending; }
  void OnClicked();

 private:
  Platform::Routine ShowGlowAfterDelay();

  std::shared_ptr<Common::SkillDefinition> skill;
  Platform::RoutineId glowRoutine = 0;
  bool glowPending = false;  // stays set after the glow shows, until the skill is unusable again
};

// The name plate that a boss's view shows. Its template's animation removes it once it has been read.
class BossNameOverlay : public Platform::Component {
 public:
  Platform::Handle<Platform::Label> label;
  static constexpr auto Fields() { return std::tuple{Field{"label", &BossNameOverlay::label}}; }
  void Init(const std::string& bossName);
  void Remove() { GetNode().Destroy(); }
};

}  // namespace Orrindel::Client
