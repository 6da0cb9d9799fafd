// The rules of one skill area, attached to it where the battle's rules run: once a frame it finds who stands
// inside, runs the enter skill on newcomers and the exit skill on leavers, runs the stay skill on everyone inside
// at its frequency, and despawns the area when its time is up. The dungeon owns it while it is attached.
#pragma once

#include <memory>
#include <vector>

#include "common/simulation/entity_behavior.h"

namespace Orrindel::Common {

class Character;
class SkillArea;
class SkillDefinition;

class SkillAreaBehavior : public EntityBehavior, public std::enable_shared_from_this<SkillAreaBehavior> {
 public:
  // duration: seconds the area lasts.
  SkillAreaBehavior(std::shared_ptr<SkillArea> area, double duration);

  void Update(double dt) override;

  const std::vector<std::shared_ptr<Character>>& Occupants() const { return occupants; }
  double StaySkillTime() const { return staySkillTime; }
  double Lifespan() const { return lifespan; }

 private:
  void UpdateOccupants();
  void UpdateStaySkill(double dt);
  void UpdateLifeCycle(double dt);
  void Run(const std::shared_ptr<SkillDefinition>& skill, const std::vector<std::shared_ptr<Character>>& targets);

  std::shared_ptr<SkillArea> skillArea;
  std::vector<std::shared_ptr<Character>> occupants;
  double staySkillTime = 0;
  double lifespan = 0;
};

}  // namespace Orrindel::Common
