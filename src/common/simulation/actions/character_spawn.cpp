/*
 * Turns a live character into keyed data and builds a character from such data. SerializeCharacter
 * and DeserializeCharacter do this work for both actions here; CharacterSpawn adds a reason to the
 * snapshot and puts the result into the dungeon, while PlayerReady only reports it. Definitions
 * travel as ids and are looked up in the receiver's current tuning, items and effects travel as
 * JSON text. The order of the steps in DeserializeCharacter matters, since later steps build on or
 * overwrite what earlier ones gave the character.
 */
#include "common/simulation/actions/character_spawn.h"

#include <unordered_map>

#include "base/fields.h"
#include "common/data/character_definition.h"
#include "common/data/perk_definition.h"
#include "common/data/skill_definition.h"
#include "common/data/status_effect_definition.h"
#include "common/data/trainer_definition.h"
#include "common/data/tuning.h"
#include "common/player/character_customization.h"
#include "common/player/item.h"
#include "common/simulation/character.h"
#include "common/simulation/effect_base.h"
#include "common/simulation/effect_json_converter.h"

namespace Orrindel::Common {

namespace {

using P = CharacterSpawn::Parameters;
constexpr uint8_t Key(P p) { return static_cast<uint8_t>(p); }

// Finds the definition to build the character from, or null when no id leads to one. The trainer
// is asked first, because its definition depends on the level. If the trainer is unknown or has
// nothing for that level, the plain definition id is tried, among the monsters before the allies,
// so an id in both tables gives the monster.
std::shared_ptr<CharacterDefinition> FindDefinition(const CharacterSnapshot& data, const Tuning& tuning, int level) {
  std::shared_ptr<CharacterDefinition> def;
  if (data.Has(Key(P::TrainerId)))
    if (auto trainer = Tuning::TryGetDefById(tuning.TrainerDefinitions, data.GetString(Key(P::TrainerId))))
      def = trainer->ForLevel(level);
  if (!def && data.Has(Key(P::Definition))) {
    const auto& id = data.GetString(Key(P::Definition));
    def = Tuning::TryGetDefById(tuning.MonsterDefinitions, id);
    if (!def) def = Tuning::TryGetDefById(tuning.AllyDefinitions, id);
  }
  return def;
}

// Equips the written skills. The constructor has equipped its definition's skills already: each written skill
// that one of those accounts for is not equipped again, so that a passive skill gives its perks once.
void EquipWrittenSkills(Character& c, const OperationData::StringArray& ids, const Tuning& tuning) {
  // Counts by definition pointer, so a skill the constructor equipped twice accounts for two
  // written entries. If the constructor equipped A and the data says A, A, B, the first A is
  // skipped, and the second A and B are equipped.
  std::unordered_map<const SkillDefinition*, int> fromConstructor;
  for (const auto& skill : c.EquippedSkills) ++fromConstructor[skill.get()];
  for (const auto& id : ids) {
    // Unlike the lookups of customizations and perks, this one throws for an unknown id, so a
    // character is not built with a skill missing.
    auto skill = Tuning::GetDefById(tuning.SkillDefinitions, id);
    if (auto found = fromConstructor.find(skill.get()); found != fromConstructor.end() && found->second > 0) {
      // Uses up one of the constructor's copies; a further entry with the same id is then equipped
      // as a skill of its own.
      --found->second;
      continue;
    }
    c.EquipSkill(skill);
  }
}

}  // namespace

CharacterSpawn::CharacterSpawn(const std::shared_ptr<Common::Dungeon>& d)
    : SynchronizedAction(DungeonOperationId::CharacterSpawn, d) {}

// The dungeon is taken from the character, so c must not be null and must already belong to one.
CharacterSpawn::CharacterSpawn(const std::shared_ptr<Character>& c, Dungeon::AdditionReason reason)
    : SynchronizedAction(DungeonOperationId::CharacterSpawn, c->GetDungeon()), character(c), reason(reason) {}

OperationData CharacterSpawn::Serialize() const {
  OperationData data = SerializeCharacter(*character);
  // The reason is the one key that the snapshot itself does not hold; CharacterSpawn's Deserialize
  // requires it, DeserializeCharacter never looks at it.
  data.SetByte(Key(P::Reason), static_cast<uint8_t>(reason));
  return data;
}

void CharacterSpawn::Deserialize(const OperationData& data) {
  // The character is built into a local first. If the reason is missing, the read throws before
  // either member has changed.
  auto read = DeserializeCharacter(data, Dungeon());
  reason = static_cast<Dungeon::AdditionReason>(data.GetByte(Key(P::Reason)));
  character = std::move(read);
}

SynchronizedAction::ValidationStatus CharacterSpawn::Validate() {
  return Dungeon()->Characters.ContainsId(character->Id) ? ValidationStatus::Dismiss : ValidationStatus::Execute;
}

void CharacterSpawn::Execute() { Dungeon()->AddCharacter(character, reason); }

CharacterSnapshot CharacterSpawn::SerializeCharacter(const Character& c) {
  CharacterSnapshot data;
  data.SetInt(Key(P::CharacterId), c.Id);
  data.SetInt(Key(P::OwnerId), c.OwnerId);
  data.SetInt(Key(P::Faction), c.FactionId);
  data.SetInt(Key(P::Health), c.Health);
  data.SetDouble(Key(P::LocationX), c.Position.X);
  data.SetDouble(Key(P::LocationY), c.Position.Y);
  data.SetDouble(Key(P::DestinationX), c.Destination.X);
  data.SetDouble(Key(P::DestinationY), c.Destination.Y);
  data.SetString(Key(P::CharacterName), c.Name());
  data.SetBool(Key(P::IsActive), c.IsActive);
  data.SetInt(Key(P::ActorId), c.ActorId);
  data.SetInt(Key(P::Level), c.Level);
  data.SetInt(Key(P::PlayerLevel), c.PlayerLevel);
  // The unsigned id passes through a signed 32-bit value and is cast back on reading: 4294967295
  // travels as -1 and comes out as 4294967295 again.
  data.SetInt(Key(P::PlayerId), static_cast<int32_t>(c.PlayerId));
  data.SetBool(Key(P::IsSpecialBot), c.IsSpecialBot);
  data.SetDouble(Key(P::HealthRecoveryCooldown), c.HealthRecoveryCooldown);
  // The key is left out when the character has no customization list. An empty list is still
  // written, as an empty array, so the receiver can tell the two cases apart.
  if (const auto& customizations = c.Customizations()) {
    OperationData::StringArray ids;
    for (const auto& entry : *customizations) ids.push_back(entry->Id);
    data.SetStrings(Key(P::Customizations), std::move(ids));
  }
  if (const auto& def = c.Definition()) {
    data.SetString(Key(P::Definition), def->Id);
    // Written in addition to the definition's own id, which remains the fallback when the receiver
    // cannot resolve the trainer.
    if (def->TrainerId) data.SetString(Key(P::TrainerId), def->TrainerId);
  }
  OperationData::StringArray items;
  for (const auto& item : c.EquippedItems()) items.push_back(ToJson(*item).Dump());
  // Written even when empty, as are the skills below, because the reader fetches both without
  // asking Has. Effects and statuses may be left out, since the reader checks for those keys.
  data.SetStrings(Key(P::Items), std::move(items));
  OperationData::StringArray skills;
  for (const auto& skill : c.EquippedSkills) skills.push_back(skill->Id);
  data.SetStrings(Key(P::Skills), std::move(skills));
  if (!c.Effects.empty()) {
    OperationData::StringArray effects;
    for (const auto& effect : c.Effects) effects.push_back(effect->ToJson().Dump());
    data.SetStrings(Key(P::Effects), std::move(effects));
  }
  if (!c.StatusEffects().empty()) {
    OperationData::StringIntMap counts;
    for (const auto& [id, entry] : c.StatusEffects()) counts.Set(entry.Definition->Id, entry.Count);
    data.SetCounts(Key(P::Statuses), std::move(counts));
  }
  OperationData::StringArray perks;
  for (const auto& perk : c.PersistentPerks) perks.push_back(perk->Id);
  data.SetStrings(Key(P::Perks), std::move(perks));
  return data;
}

std::shared_ptr<Character> CharacterSpawn::DeserializeCharacter(const CharacterSnapshot& data,
                                                                const std::shared_ptr<Common::Dungeon>& d) {
  auto tuning = Tuning::Current();
  int id = data.GetInt(Key(P::CharacterId));
  int level = data.GetInt(Key(P::Level));
  // Id, level and definition are needed at construction, so they are read before everything else.
  // The character comes back with its definition's skills already equipped, which
  // EquipWrittenSkills has to allow for.
  auto c = Character::Create(id, level, FindDefinition(data, *tuning, level), d);
  c->FactionId = data.GetInt(Key(P::Faction));
  // Required, but a received character starts at rest where it stands.
  data.GetDouble(Key(P::DestinationX));
  data.GetDouble(Key(P::DestinationY));
  c->SetName(data.GetString(Key(P::CharacterName)));
  c->Health = data.GetInt(Key(P::Health));
  c->OwnerId = data.GetInt(Key(P::OwnerId));
  c->IsActive = data.GetBool(Key(P::IsActive));
  c->ActorId = data.GetInt(Key(P::ActorId));
  c->PlayerId = static_cast<uint32_t>(data.GetInt(Key(P::PlayerId)));
  c->PlayerLevel = data.GetInt(Key(P::PlayerLevel));
  c->IsSpecialBot = data.GetBool(Key(P::IsSpecialBot));
  c->HealthRecoveryCooldown = data.GetDouble(Key(P::HealthRecoveryCooldown));
  c->SetInitialPosition(Vector(data.GetDouble(Key(P::LocationX)), data.GetDouble(Key(P::LocationY))));
  if (data.Has(Key(P::Customizations))) {
    Character::CustomizationList list;
    // An id this tuning lacks is dropped and the rest keep their order; a missing look does not
    // stop the character from being built.
    for (const auto& entry : data.GetStrings(Key(P::Customizations)))
      if (auto found = Tuning::TryGetDefById(tuning->CharacterCustomizations, entry)) list.push_back(found);
    c->SetCustomizations(std::move(list));
  }
  // Fainting has no key of its own and is derived from the health: 0 gives the condition, 1 does
  // not.
  if (c->Health < 1) c->AddStatusCondition(StatusCondition::Faint);
  for (const auto& text : data.GetStrings(Key(P::Items)))
    c->EquipItem(std::make_shared<Item>(FromJsonText<Item>(text)), false);
  EquipWrittenSkills(*c, data.GetStrings(Key(P::Skills)), *tuning);
  if (data.Has(Key(P::Effects)))
    for (const auto& text : data.GetStrings(Key(P::Effects)))
      c->AddEffect(EffectJsonConverter::ReadJson(Json::Parse(text)));
  // Persistent perks before the statuses: the written counts include what those perks gave, so they are
  // installed last and stand as written.
  if (data.Has(Key(P::Perks)))
    for (const auto& perkId : data.GetStrings(Key(P::Perks)))
      if (auto perk = Tuning::TryGetDefById(tuning->Perks, perkId)) c->AddPersitentPerk(perk);
  if (data.Has(Key(P::Statuses))) {
    Character::StatusEffectMap statuses;
    for (const auto& [statusId, count] : data.GetCounts(Key(P::Statuses))) {
      // An unknown status id throws here, so the caller gets no character at all rather than one
      // with a status missing.
      auto status = Tuning::GetDefById(tuning->StatusEffects, statusId);
      statuses.Set(status->Id, Character::StatusEffectCount{status, count});
    }
    c->SetStatusEffects(std::move(statuses));
  }
  return c;
}

PlayerReady::PlayerReady(const std::shared_ptr<Common::Dungeon>& d)
    : SynchronizedAction(DungeonOperationId::PlayerReady, d) {}
PlayerReady::PlayerReady(const std::shared_ptr<Character>& c)
    : SynchronizedAction(DungeonOperationId::PlayerReady, c->GetDungeon()), playerCharacter(c) {}

OperationData PlayerReady::Serialize() const { return CharacterSpawn::SerializeCharacter(*playerCharacter); }

// An action made from the dungeon alone has no character until this has run; Serialize
// dereferences it, so it must not be called earlier.
void PlayerReady::Deserialize(const OperationData& data) {
  playerCharacter = CharacterSpawn::DeserializeCharacter(data, Dungeon());
}

void PlayerReady::Execute() { Dungeon()->PlayerReady(playerCharacter); }

}  // namespace Orrindel::Common
