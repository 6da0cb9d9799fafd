// The townsfolk who stand for a skill class's trainer: shown once the class's feature is unlocked, wearing the
// selection arrow while the player has hired them, and opening the trainer card when tapped. The town
// environment places one per skill class.
#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "client/battle/world_targets.h"
#include "client/town/hub/town_npc.h"

namespace Orrindel::Common {
class SkillClass;
class TrainerDefinition;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

class TrainerNPC : public TownNPC, public IClickableCharacterView {
 public:
  static constexpr std::string_view TrainerSelectedEvent = "Player:TrainedSelected";
  static constexpr const char* TrainerOverlayTemplate = "ui/trainers/trainer_selection_overlay";
  static constexpr const char* ClickTrainerAction = "click_trainer";

  static constexpr auto Fields() { return TownNPC::Fields(); }

  // The skill class whose id the NPC names; null when the tuning has none.
  std::shared_ptr<Common::SkillClass> SkillClass() const;
  bool IsAvailable() const override;
  void Init(WorldController& worldController) override;
  void InitComplete() override;
  void HandleClick() override;
  // Waves at the player, repeating, from a random first delay.
  void SetEmoteWave();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  std::shared_ptr<Common::SkillClass> RequireSkillClass() const;
  void OnTrainerSelected(std::string_view name, Object* sender, const std::any& data);
  void ShowSelectedArrow(bool show);
};

}  // namespace Orrindel::Client
