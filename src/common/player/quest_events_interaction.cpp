// The parameters of the battle's quest events: what was hit, where, and with what the actor was equipped.
#include <algorithm>

#include "common/data/character_definition.h"
#include "common/data/item_definition.h"
#include "common/data/item_visuals.h"
#include "common/data/skill_definition.h"
#include "common/player/item.h"
#include "common/player/quest_events.h"
#include "common/simulation/attack_info.h"
#include "common/simulation/character.h"

namespace Orrindel::Common {

namespace {

// Keeps the order of first appearance: adding "a", "b", "a" leaves "a", "b". The search is linear,
// which suits short tag lists.
void AddOnce(std::vector<std::string>& list, const std::string& value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// An empty list leaves the key out altogether, unlike Tags below, which yields an empty state for
// the caller to store.
void SetUnlessEmpty(QuestParameters& parameters, const char* key, std::vector<std::string> list) {
  if (!list.empty()) parameters.Set(key, std::move(list));
}

// Names the item in the error, so a card whose definition is missing from the tuning can be found.
// It makes building the parameters fail instead of silently dropping that item.
std::shared_ptr<ItemDefinition> RequireDefinition(const Item& item) {
  auto definition = item.Definition();
  if (!definition) throw NullReferenceError("Item " + item.Id.value_or("null") + " has no definition.");
  return definition;
}

QuestParameterValue Tags(const std::optional<std::vector<std::string>>& tags) {
  if (!tags) return std::monostate{};
  return *tags;
}

}  // namespace

QuestParameters QuestEvents::TargetParams(const Character& target) {
  QuestParameters parameters;
  parameters.Set(std::string(EventLocationKey), target.Position);
  // A target without a definition still reports where it stands, but carries neither of the target
  // keys.
  if (const auto& definition = target.Definition()) {
    parameters.Set("target", definition->Id);
    parameters.Set("target_tags", definition->Tags);
  }
  return parameters;
}

QuestParameters QuestEvents::InteractionParams(const Character* actor, const Character& target) {
  QuestParameters parameters = TargetParams(target);
  // Without an actor the event describes the target alone, with no weapon, item or skill keys.
  if (!actor) return parameters;

  // An empty main hand leaves out all three weapon keys.
  if (auto weapon = actor->ItemForSlot(InventorySlot::MainHand)) {
    auto definition = RequireDefinition(*weapon);
    parameters.Set("weapon_type", definition->Type()->Id);
    // Any range other than Melee is reported as "ranged".
    parameters.Set("weapon_range", std::string(definition->Range == RangeType::Melee ? "melee" : "ranged"));
    parameters.Set("weapon_tags", Tags(definition->Tags));
  }

  std::vector<std::string> itemIds;
  std::vector<std::string> itemTags;
  for (const auto& item : actor->EquippedItems()) {
    auto definition = RequireDefinition(*item);
    // Ids are not deduplicated, unlike tags, and a missing base id becomes an empty string. The
    // list thus has one entry per equipped item: two items of the same base give that id twice.
    itemIds.push_back(definition->BaseId.value_or(""));
    if (definition->Tags)
      for (const std::string& tag : *definition->Tags) AddOnce(itemTags, tag);
  }
  SetUnlessEmpty(parameters, "item_ids", std::move(itemIds));
  SetUnlessEmpty(parameters, "item_tags", std::move(itemTags));

  std::vector<std::string> skillIds;
  std::vector<std::string> skillTags;
  // Skills follow the same scheme as items: one id per equipped skill, and each tag once across
  // all of them.
  for (const auto& skill : actor->EquippedSkills) {
    skillIds.push_back(skill->BaseId.value_or(""));
    for (const std::string& tag : skill->Tags) AddOnce(skillTags, tag);
  }
  SetUnlessEmpty(parameters, "skill_ids", std::move(skillIds));
  SetUnlessEmpty(parameters, "skill_tags", std::move(skillTags));
  return parameters;
}

QuestParameters QuestEvents::AttackParams(const Character* actor, const Character& target,
                                          const AttackInfo& attackInfo) {
  // The shared keys come first, and the outcome of this one hit is added to them.
  QuestParameters parameters = InteractionParams(actor, target);
  parameters.Set("damage", attackInfo.Damage);
  parameters.Set("critical", attackInfo.Result == AttackResult::Critical);
  return parameters;
}

QuestParameters QuestEvents::SkillParams(const Character* actor, const Character& target,
                                         const SkillDefinition& skill) {
  QuestParameters parameters = InteractionParams(actor, target);
  parameters.Set("id", skill.BaseId ? QuestParameterValue(*skill.BaseId) : QuestParameterValue());
  // Must be set after InteractionParams, which may already have stored the tags of all equipped
  // skills under this key. The equipped "skill_ids" stay as they were.
  parameters.Set("skill_tags", skill.Tags);
  return parameters;
}

}  // namespace Orrindel::Common
