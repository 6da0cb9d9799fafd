#include "common/simulation/skill_area_behavior.h"

#include <algorithm>

#include "common/data/skill_area_definition.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "common/simulation/simulation_links.h"
#include "common/simulation/skill_area.h"
#include "common/simulation/skill_area_actions.h"

namespace Orrindel::Common {

namespace {
using CharacterList = std::vector<std::shared_ptr<Character>>;

// The members of `from` that `other` lacks, in the order of `from`.
CharacterList Missing(const CharacterList& from, const CharacterList& other) {
  CharacterList out;
  for (const auto& c : from)
    if (std::find(other.begin(), other.end(), c) == other.end()) out.push_back(c);
  return out;
}
}  // namespace

SkillAreaBehavior::SkillAreaBehavior(std::shared_ptr<SkillArea> area, double duration)
    : skillArea(std::move(area)), lifespan(duration) {}

void SkillAreaBehavior::Update(double dt) {
  // Despawning detaches this behaviour: keep it and its area alive until the update returns.
  auto self = shared_from_this();
  auto area = skillArea;
  UpdateOccupants();
  UpdateStaySkill(dt);
  UpdateLifeCycle(dt);
}

void SkillAreaBehavior::UpdateOccupants() {
  auto dungeon = skillArea->GetDungeon();
  if (!dungeon) return;
  const auto& def = *skillArea->Definition;
  auto filter = def.TargetType == TargetType::Friendly ? &CharacterCollection::FriendlyFilter
                                                       : &CharacterCollection::AnyOpponentFilter;
  CharacterList previous = std::move(occupants);
  occupants = dungeon->Characters.GetCharactersInRange(*skillArea, skillArea->Footprint(), filter);
  if (auto enter = def.EnterSkill()) {
    auto entered = Missing(occupants, previous);
    if (!entered.empty()) Run(enter, entered);
  }
  if (auto exit = def.ExitSkill()) {
    auto left = Missing(previous, occupants);
    if (!left.empty()) Run(exit, left);
  }
}

void SkillAreaBehavior::UpdateStaySkill(double dt) {
  const auto& def = *skillArea->Definition;
  auto stay = def.StaySkill();
  if (!stay) return;
  staySkillTime += dt;
  if (staySkillTime < def.StaySkillFrequency) return;
  // At most one run per update, however long the frame; the remainder carries over.
  staySkillTime -= def.StaySkillFrequency;
  if (!occupants.empty()) Run(stay, occupants);
}

void SkillAreaBehavior::UpdateLifeCycle(double dt) {
  lifespan -= dt;
  if (lifespan > 0) return;
  if (auto dungeon = skillArea->GetDungeon()) dungeon->ExecuteAction(std::make_shared<SkillAreaDespawn>(skillArea));
}

void SkillAreaBehavior::Run(const std::shared_ptr<SkillDefinition>& skill, const CharacterList& targets) {
  // The targets are copied: a skill may change who stands inside.
  CharacterList copy = targets;  // NOLINT(performance-unnecessary-copy-initialization): see above
  Links::ExecuteAreaSkill(skill, skillArea, copy);
}

}  // namespace Orrindel::Common
