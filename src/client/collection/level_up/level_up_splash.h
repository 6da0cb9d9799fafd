// The overlay that celebrates a new player level: it counts the level and the hero's health up from the
// previous level's values, tells what the new level unlocks and waits for a tap. The town opens it when the
// player levels up there, and the experience card of the loot reveal opens it mid-reveal. The UI manager owns it.
#pragma once

#include <functional>
#include <memory>
#include <tuple>

#include "client/framework/ui/ui_overlay.h"
#include "client/framework/widgets/pulsing_number.h"
#include "platform/animation/animator.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/routine.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Common {
class LevelDefinition;
}

namespace Orrindel::Client {

class LevelUpSplash : public UIOverlay {
 public:
  static constexpr const char* Template = "ui/players/level_up_splash";
  static constexpr const char* OpeningState = "level_up_splash";
  static constexpr float SkipSpeed = 5;

  Platform::Handle<Platform::Animator> animator;
  Platform::Handle<PulsingNumber> levelLabel, healthLabel, healthChangeLabel;
  Platform::Handle<Platform::Label> unlockedFeatureLabel;
  Platform::Handle<Platform::Node> healthBarGO, unlocksBarGO, okButtonGO;

  static constexpr auto Fields() {
    using T = LevelUpSplash;
    return std::tuple{Field{"animator", &T::animator},
                      Field{"levelLabel", &T::levelLabel},
                      Field{"healthLabel", &T::healthLabel},
                      Field{"healthChangeLabel", &T::healthChangeLabel},
                      Field{"unlockedFeatureLabel", &T::unlockedFeatureLabel},
                      Field{"healthBarGO", &T::healthBarGO},
                      Field{"unlocksBarGO", &T::unlocksBarGO},
                      Field{"okButtonGO", &T::okButtonGO}};
  }

  // `level` is the new level, 2 or more; `callback` (may be empty) runs once when the splash closes.
  void Init(int level, std::function<void()> callback);
  // Bound to the tap area and the OK button: the first tap finishes the show, a tap after it closes.
  void SkipToEnd();
  void Close() override;

  bool HidePlayerInfo() const override { return false; }
  bool HideCurrencyMeters() const override { return false; }
  bool HasAnimationEnded() const { return hasAnimationEnded; }

  // The level's Health stat (its first fixed Health entry) rounded half to even; 0 without one.
  static int HealthOf(const Common::LevelDefinition& level);

 private:
  Platform::Routine Show();

  std::function<void()> callback;
  std::shared_ptr<Common::LevelDefinition> oldLevel, newLevel;
  int oldHealth = 0, newHealth = 0;
  bool hasAnimationEnded = false;
};

}  // namespace Orrindel::Client
