/*
 * Converts rolled skill steps to JSON and back, and resolves the definitions they refer to. Only
 * ids, multipliers and rolled results are written; a reader gets the definitions from its own
 * current tuning when Skill(), Action() or Definition() is first called. Null pointers and absent
 * ids are written as JSON null, so each member is present in the text. Reading is less strict
 * about outcomes, where an absent member counts as null, but a step outcome without a location is
 * refused.
 */
#include "common/simulation/skill_info.h"

#include <charconv>

#include "base/error.h"
#include "base/fields.h"
#include "common/data/skill_action_definition.h"
#include "common/data/skill_definition.h"
#include "common/data/status_effect_definition.h"
#include "common/data/tuning.h"
#include "common/foundation/json_utils.h"
#include "common/simulation/action_over_time_effect.h"
#include "common/simulation/skill_area_outcome.h"

namespace Orrindel::Common {

namespace {

// Keeps an absent id absent instead of turning it into an empty string.
DefinitionId IdOf(const std::optional<std::string>& id) {
  if (!id) return std::nullopt;
  return std::string_view(*id);
}

Json OrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

template <class T>
Json WriteOrNull(const std::shared_ptr<T>& value) {
  return value ? value->ToJson() : Json();
}

// Lets an absent member be read like an explicit null. The null is static because the function
// returns a reference, which must outlive the call.
const Json& Member(const Json& json, std::string_view key) {
  static const Json null;
  const Json* found = json.Find(key);
  return found ? *found : null;
}

}  // namespace

// The definition must not be null. Members initialise in their declaration order, and definition
// is declared last, so def->Id is read before def is moved away; declaring definition ahead of
// DefinitionId would read through an emptied pointer.
StatusOutcome::StatusOutcome(std::shared_ptr<StatusEffectDefinition> def, double duration)
    : DefinitionId(def->Id), Duration(duration), definition(std::move(def)) {}

StatusOutcome::StatusOutcome(std::shared_ptr<StatusEffectDefinition> def, std::string expireEvent, int count)
    : DefinitionId(def->Id),
      StatusExpireEvent(std::move(expireEvent)),
      StatusEventCount(count),
      definition(std::move(def)) {}

std::shared_ptr<StatusEffectDefinition> StatusOutcome::Definition() const {
  // An outcome built from a definition never reaches the lookup. One read from JSON does so once;
  // the result is kept, so a later change of the id or of the current tuning does not affect it.
  if (!definition && DefinitionId)
    definition = Tuning::GetDefById(Tuning::Current()->StatusEffects, IdOf(DefinitionId));
  return definition;
}

Json StatusOutcome::ToJson() const {
  Json json = Json::MakeObject();
  json.Set("DefinitionId", OrNull(DefinitionId));
  json.Set("Duration", Duration);
  json.Set("StatusExpireEvent", OrNull(StatusExpireEvent));
  json.Set("StatusEventCount", StatusEventCount);
  return json;
}

std::shared_ptr<StatusOutcome> StatusOutcome::FromJson(const Json& json) {
  // Null in, null out: the counterpart of WriteOrNull, so an effect that was not rolled comes back
  // as a null pointer.
  if (json.IsNull()) return nullptr;
  auto outcome = std::make_shared<StatusOutcome>();
  outcome->DefinitionId = JsonUtils::ToString(json, "DefinitionId");
  outcome->Duration = JsonUtils::ToDouble(json, "Duration");
  outcome->StatusEventCount = JsonUtils::ToInteger(json, "StatusEventCount");
  outcome->StatusExpireEvent = JsonUtils::ToString(json, "StatusExpireEvent");
  return outcome;
}

Json HealOutcome::ToJson() const {
  Json json = Json::MakeObject();
  json.Set("Amount", Amount);
  return json;
}

std::shared_ptr<HealOutcome> HealOutcome::FromJson(const Json& json) {
  if (json.IsNull()) return nullptr;
  auto outcome = std::make_shared<HealOutcome>();
  outcome->Amount = JsonUtils::ToInteger(json, "Amount");
  return outcome;
}

Json SkillAreaOutcome::ToJson() const {
  Json json = Json::MakeObject();
  json.Set("Position", JsonConverter<Vector>::Write(Position));
  json.Set("Duration", Duration);
  json.Set("Power", Power);
  return json;
}

std::shared_ptr<SkillAreaOutcome> SkillAreaOutcome::FromJson(const Json& json) {
  if (json.IsNull()) return nullptr;
  auto outcome = std::make_shared<SkillAreaOutcome>();
  const Json* position = json.Find("Position");
  // Checked by hand because Find returns null for an absent member, which the converter call below
  // would dereference.
  if (!position) throw JsonError("the member is missing", "Position");
  JsonConverter<Vector>::Read(*position, outcome->Position, {});
  outcome->Duration = JsonUtils::ToDouble(json, "Duration");
  outcome->Power = JsonUtils::ToDouble(json, "Power");
  return outcome;
}

Json SkillOutcome::ToJson() const {
  Json json = Json::MakeObject();
  json.Set("Location", JsonConverter<Vector>::Write(Location));
  json.Set("DamageOutcome", WriteOrNull(DamageOutcome));
  json.Set("HealOutcome", WriteOrNull(HealOutcome));
  json.Set("PoisonOutcome", WriteOrNull(PoisonOutcome));
  json.Set("RegenOutcome", WriteOrNull(RegenOutcome));
  // Null and an empty list are written differently, but both come back as an empty list.
  // SkillUtils::GetExecution treats the two alike, so acting side and peers apply the same
  // effects.
  if (StatusOutcome) {
    Json list = Json::MakeArray();
    for (const auto& status : *StatusOutcome) list.Push(WriteOrNull(status));
    json.Set("StatusOutcome", std::move(list));
  } else {
    json.Set("StatusOutcome", Json());
  }
  json.Set("AreaOutcome", WriteOrNull(AreaOutcome));
  // Written as its number, so renumbering the enumeration's values changes what the text means to
  // a reader.
  json.Set("ResistOutcome", static_cast<int>(ResistOutcome));
  return json;
}

std::shared_ptr<SkillOutcome> SkillOutcome::FromJson(const Json& json) {
  if (json.IsNull()) return nullptr;
  auto outcome = std::make_shared<SkillOutcome>();
  outcome->AreaOutcome = SkillAreaOutcome::FromJson(Member(json, "AreaOutcome"));
  outcome->DamageOutcome = AttackInfo::FromJson(Member(json, "DamageOutcome"));
  // Before "::" name lookup ignores data members, so HealOutcome here is the class, although
  // SkillOutcome has a member of the same name. The same holds for StatusOutcome below.
  outcome->HealOutcome = HealOutcome::FromJson(Member(json, "HealOutcome"));
  outcome->PoisonOutcome = ActionOverTimeData::FromJson(Member(json, "PoisonOutcome"));
  outcome->RegenOutcome = ActionOverTimeData::FromJson(Member(json, "RegenOutcome"));
  const Json* location = json.Find("Location");
  if (!location) throw JsonError("the member is missing", "Location");
  JsonConverter<Vector>::Read(*location, outcome->Location, {});
  outcome->ResistOutcome = JsonUtils::ToEnum<SkillResistanceOutcome>(json, "ResistOutcome");
  // Read back, a step's statuses are always a list, empty when none travelled.
  outcome->StatusOutcome.emplace();
  if (const Json* statuses = json.Find("StatusOutcome"); statuses && statuses->IsArray())
    for (const Json& status : statuses->AsArray()) outcome->StatusOutcome->push_back(StatusOutcome::FromJson(status));
  return outcome;
}

// The ids are copied before the pointers are moved, as the moved-from parameters are null
// afterwards. The skill may be null, which leaves SkillId empty; the action may not.
SkillInfo::SkillInfo(std::shared_ptr<SkillDefinition> skillDef, std::shared_ptr<SkillActionDefinition> actionDef,
                     double potencyMultiplier, double durationMultiplier)
    : PotencyMultiplier(potencyMultiplier), DurationMultiplier(durationMultiplier) {
  if (!actionDef) throw ArgumentNullError("action");
  ActionId = actionDef->Id;
  if (skillDef) SkillId = skillDef->Id;
  skill = std::move(skillDef);
  action = std::move(actionDef);
}

std::shared_ptr<SkillDefinition> SkillInfo::Skill() const {
  if (!skill && SkillId) skill = Tuning::GetDefById(Tuning::Current()->SkillDefinitions, IdOf(SkillId));
  return skill;
}

// The cached pointer is mutable so that a const info can fill it in. Callers here dereference the
// result directly, so ActionId must be set unless the info was built from definitions.
std::shared_ptr<SkillActionDefinition> SkillInfo::Action() const {
  if (!action && ActionId) action = Tuning::GetDefById(Tuning::Current()->SkillActions, IdOf(ActionId));
  return action;
}

double SkillInfo::Potency() const { return Action()->Potency; }
double SkillInfo::PeriodicPotency() const { return Action()->PeriodicPotency; }
double SkillInfo::Duration() const { return Action()->Duration; }

Json SkillInfo::ToJson() const {
  Json json = Json::MakeObject();
  json.Set("SkillId", OrNull(SkillId));
  json.Set("ActionId", OrNull(ActionId));
  json.Set("PotencyMultiplier", PotencyMultiplier);
  json.Set("DurationMultiplier", DurationMultiplier);
  Json outcomes = Json::MakeObject();
  // JSON keys are strings, so the entity id 17 becomes the key "17"; FromJson turns it back into a
  // number.
  for (const auto& [id, outcome] : SkillOutcomes) outcomes.Set(std::to_string(id), WriteOrNull(outcome));
  json.Set("SkillOutcomes", std::move(outcomes));
  return json;
}

std::shared_ptr<SkillInfo> SkillInfo::FromJson(const Json& json) {
  if (json.IsNull()) return nullptr;
  auto info = std::make_shared<SkillInfo>();
  info->ActionId = JsonUtils::ToString(json, "ActionId");
  info->DurationMultiplier = JsonUtils::ToDouble(json, "DurationMultiplier");
  info->PotencyMultiplier = JsonUtils::ToDouble(json, "PotencyMultiplier");
  info->SkillId = JsonUtils::ToString(json, "SkillId");
  const Json* outcomes = json.Find("SkillOutcomes");
  // Without an outcomes object the map stays empty, and the step then has no effect on its
  // targets.
  if (outcomes && outcomes->IsObject()) {
    for (const auto& [key, value] : outcomes->AsObject()) {
      int id = 0;
      auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
      // Both tests are needed. The error code catches keys without a leading number, such as "" or
      // "x1", and numbers too large for int; the end pointer catches trailing text, as "12x"
      // parses as 12 and stops at the x.
      if (error != std::errc() || end != key.data() + key.size())
        throw JsonError("an outcome key must be a decimal entity id", key);
      // A JSON null is stored as a null pointer under its id, so users of the map must check the
      // value as well as the key.
      info->SkillOutcomes[id] = SkillOutcome::FromJson(value);
    }
  }
  return info;
}

}  // namespace Orrindel::Common
