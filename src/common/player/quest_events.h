// The names of the game events that advance quest objectives, and the builders of the parameter dictionaries
// they carry. A quest tracker keeps an event whose parameters match its objective's filters (EventParameter) and
// adds the event's "count" to the objective's progress.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "base/fields.h"
#include "base/json.h"
#include "base/ordered_map.h"
#include "common/simulation/vector.h"

namespace Orrindel::Common {

class AttackInfo;
class Character;
class DungeonDefinition;
class Item;
class ResourceDefinition;
class SkillDefinition;
class TrainerDefinition;

// A parameter's value keeps its kind: trackers compare kind and value. An absent tag list is the empty state.
using QuestParameterValue =
    std::variant<std::monostate, int, double, bool, std::string, std::vector<std::string>, Vector>;
using QuestParameters = OrderedMap<std::string, QuestParameterValue>;

struct QuestEvents {
  static constexpr std::string_view EventLocationKey = "key.event_location";
  static constexpr std::string_view Attack = "dungeon.attack";
  static constexpr std::string_view Kill = "dungeon.kill";
  static constexpr std::string_view KillPlayer = "pvp.kill_player";
  static constexpr std::string_view UseSkill = "dungeon.use_skill";
  static constexpr std::string_view PVPVictory = "pvp.victory";
  static constexpr std::string_view PVPJoinBattle = "pvp.join_battle";
  static constexpr std::string_view JoinAttack = "dungeon.join_attack";
  static constexpr std::string_view JoinDefend = "dungeon.join_defend";
  static constexpr std::string_view PVPRoundVictory = "pvp.round_victory";
  static constexpr std::string_view SpecialBotVictory = "special_bot.victory";
  static constexpr std::string_view PVEVictory = "dungeon.victory";
  static constexpr std::string_view CollectResource = "player.collect_resource";
  static constexpr std::string_view CollectItem = "player.collect_item";
  static constexpr std::string_view CollectSkill = "player.collect_skill";
  static constexpr std::string_view UpgradeItem = "player.upgrade_item";
  static constexpr std::string_view UpgradeSkill = "player.upgrade_skill";
  static constexpr std::string_view CollectExperience = "player.collect_experience";
  static constexpr std::string_view LevelUp = "player.level_up";
  static constexpr std::string_view EquipItem = "player.equip_item";
  static constexpr std::string_view OpenChest = "player.open_chest";

  // {"count": amount}
  static QuestParameters CollectParams(int amount);
  // count and "type": the resource id
  static QuestParameters ResourceParams(const ResourceDefinition& resource, int count);
  // count, "id": the base definition's id, "type": the item type's id, "item_tags": the definition's tags
  static QuestParameters ItemParams(const Item& item, int count);
  // count, "id": the skill's base id, "skill_tags": its tags
  static QuestParameters SkillParams(const SkillDefinition& skill, int count);
  // "dungeon_id", "type" ("boss" or "normal") and, with a trainer, "trainer"
  static QuestParameters DungeonParams(const DungeonDefinition& definition, const TrainerDefinition* trainer);

  // Where the target stands and, when it has a definition, "target" and "target_tags"
  static QuestParameters TargetParams(const Character& target);
  // The target's keys and, with an actor, its weapon ("weapon_type", "weapon_range", "weapon_tags") and the base
  // ids and tags of its equipped items and skills ("item_ids", "item_tags", "skill_ids", "skill_tags")
  static QuestParameters InteractionParams(const Character* actor, const Character& target);
  // The interaction's keys, "damage" and "critical"
  static QuestParameters AttackParams(const Character* actor, const Character& target, const AttackInfo& attackInfo);
  // The interaction's keys, "id": the used skill's base id, and its own "skill_tags" in place of the equipped ones'
  static QuestParameters SkillParams(const Character* actor, const Character& target, const SkillDefinition& skill);
};

// One filter of a quest objective: the parameter under Key must equal Value, JSON kind included.
class EventParameter {
 public:
  std::string Key;
  Json Value;

  static constexpr auto Fields() {
    using T = EventParameter;
    return std::tuple{Field{"Key", &T::Key}, Field{"Value", &T::Value}};
  }
};

}  // namespace Orrindel::Common
