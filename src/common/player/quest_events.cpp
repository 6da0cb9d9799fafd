/*
 * Builds the parameter dictionaries for collecting, upgrading and dungeon events from definitions
 * and item cards. The collection builders start from CollectParams, so "count" comes first and
 * each adds its own keys, while dungeon parameters carry no count. Values that are absent are
 * stored as the empty state under their key, except the trainer, whose key is left out.
 */
#include "common/player/quest_events.h"

#include "common/data/dungeon_definition.h"
#include "common/data/encounter_definition.h"
#include "common/data/item_definition.h"
#include "common/data/item_visuals.h"
#include "common/data/resource_definition.h"
#include "common/data/skill_definition.h"
#include "common/data/trainer_definition.h"
#include "common/player/item.h"

namespace Orrindel::Common {

namespace {

// A definition's own tag list; absent stays absent.
QuestParameterValue Tags(const std::optional<std::vector<std::string>>& tags) {
  // An absent list becomes the empty state, whereas a present list without tags stays an empty
  // list; the two differ in kind, which a comparison can see.
  if (!tags) return std::monostate{};
  return *tags;
}
QuestParameterValue Tags(const std::vector<std::string>& tags) { return tags; }

}  // namespace

QuestParameters QuestEvents::CollectParams(int amount) {
  QuestParameters parameters;
  parameters.Set("count", amount);
  return parameters;
}

QuestParameters QuestEvents::ResourceParams(const ResourceDefinition& resource, int count) {
  QuestParameters parameters = CollectParams(count);
  parameters.Set("type", resource.Id);
  return parameters;
}

QuestParameters QuestEvents::ItemParams(const Item& item, int count) {
  QuestParameters parameters = CollectParams(count);
  parameters.Set("id", item.BaseDefinition()->Id);
  auto definition = item.Definition();
  if (!definition) throw NullReferenceError("The item card has no definition in the tuning document.");
  parameters.Set("type", definition->Type()->Id);
  parameters.Set("item_tags", Tags(definition->Tags));
  return parameters;
}

QuestParameters QuestEvents::SkillParams(const SkillDefinition& skill, int count) {
  QuestParameters parameters = CollectParams(count);
  // A skill without a base id still gets the "id" key, holding the empty state.
  parameters.Set("id", skill.BaseId ? QuestParameterValue(*skill.BaseId) : QuestParameterValue());
  parameters.Set("skill_tags", Tags(skill.Tags));
  return parameters;
}

QuestParameters QuestEvents::DungeonParams(const DungeonDefinition& definition, const TrainerDefinition* trainer) {
  QuestParameters parameters;
  parameters.Set("dungeon_id", definition.Id);
  auto encounter = definition.DefaultEncounter();
  // Only the default encounter decides the type; a dungeon without one counts as "normal".
  bool boss = encounter && !encounter->Bosses().empty();
  // The std::string is spelled out because a bare character pointer can also convert to bool,
  // another alternative of the variant.
  parameters.Set("type", std::string(boss ? "boss" : "normal"));
  if (trainer) parameters.Set("trainer", trainer->Id);
  return parameters;
}

}  // namespace Orrindel::Common
