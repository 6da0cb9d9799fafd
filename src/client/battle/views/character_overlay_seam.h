// The overlay that floats over a character (name, health bar, speech bubble) and its damage ticker, as the
// character view drives them. The overlay and ticker components of the view's templates implement these.
#pragma once

#include <optional>
#include <string>

#include "common/simulation/attack_info.h"
#include "platform/scene/math.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

class ICharacterOverlay {
 public:
  enum class VisualStyle : int { None = 0, Player = 1, Ally = 2, Enemy = 3 };
  virtual ~ICharacterOverlay() = default;

  // Follows `anchor` (the rig's head point); the bar exists only when `showHealthbar`.
  virtual void Init(Platform::Node& anchor, bool showHealthbar) = 0;
  virtual void SetStyle(VisualStyle style) = 0;
  // Null shows no name.
  virtual void SetCharacterName(const std::optional<std::string>& name) = 0;
  virtual void SetHealthPercentage(double percentage) = 0;
  // The icon "icons/{iconName}" in the speech bubble for `seconds`.
  virtual void ShowMessage(const std::string& iconName, float seconds) = 0;
  virtual void ShowHealthbar() = 0;
  virtual void HideHealthbar() = 0;
  virtual void ShowName() = 0;
  virtual void PulseName(float seconds) = 0;
  // The reference id that tutorial arrows point at this overlay by.
  virtual void SetTutorialReferenceId(const std::string& id) = 0;
};

class ICharacterInfoTicker {
 public:
  virtual ~ICharacterInfoTicker() = default;
  virtual void Show(Common::AttackResult result) = 0;
  virtual void Show(Common::SkillResistanceOutcome outcome) = 0;
  virtual void Show(const std::string& text, Platform::Color colour) = 0;
};

}  // namespace Orrindel::Client
