// The local character's client AI behind the commands of the presentation: the simulation's character AI,
// attached to the room's dungeon, with each command forcing the state it stands for.
#pragma once

#include <memory>

#include "client/battle/player_ai.h"

namespace Orrindel::Common {
class CharacterAI;
class Dungeon;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

class CharacterAIControl : public PlayerAI, public std::enable_shared_from_this<CharacterAIControl> {
 public:
  // A new client AI for the character, without a lifespan, attached to the dungeon as its behaviour.
  static std::shared_ptr<CharacterAIControl> Attach(const std::shared_ptr<Common::Dungeon>& dungeon,
                                                    const CharacterPtr& character);
  explicit CharacterAIControl(std::shared_ptr<Common::CharacterAI> ai) : ai(std::move(ai)) {}
  ~CharacterAIControl() override;

  CharacterPtr Owner() const override;
  bool HasControl() const override;
  CharacterPtr SelectedTarget() const override;
  void SetAllowAISkills(bool allowed) override;
  void HandleGroundTapped(Common::Vector location) override;
  void HandleCharacterTapped(const CharacterPtr& character) override;
  void MoveToLocation(Common::Vector location) override;
  void UseSkill(const std::shared_ptr<Common::SkillDefinition>& skill, const CharacterPtr& target) override;
  void TeleportToLocation(Common::Vector position,
                          const std::shared_ptr<Common::AnimationDefinition>& animation) override;
  void StartInteraction(const std::shared_ptr<Common::InteractionDefinition>& interaction,
                        Common::Vector location) override;

  const std::shared_ptr<Common::CharacterAI>& AI() const { return ai; }

 private:
  std::shared_ptr<Common::CharacterAI> ai;
};

}  // namespace Orrindel::Client
