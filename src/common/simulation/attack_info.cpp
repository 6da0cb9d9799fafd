/*
 * Builds attack records and carries them through two serialized forms and back. ToJson and
 * FromJson are one pair, with enumerations written as numbers; ToOperationText and
 * FromOperationText are the other, with enumerations written as member names. Both readers store
 * only the animation's id, and the definition itself is looked up on the first call to Animation,
 * which StartupTime also goes through.
 */
#include "common/simulation/attack_info.h"

#include "base/error.h"
#include "common/data/animation_definition.h"
#include "common/data/tuning.h"

namespace Orrindel::Common {

AttackInfo::AttackInfo(double damage, AttackResult result, bool ignoresArmor, Common::ThreatPriority threatPriority,
                       std::shared_ptr<AnimationDefinition> anim, double impactDelay)
    : Damage(damage),
      Result(result),
      ThreatPriority(threatPriority),
      ImpactDelay(impactDelay),
      IgnoresArmor(ignoresArmor),
      animation(std::move(anim)) {
  // Both writers look at AnimationId alone, so without this copy an attack built from a definition
  // would be serialized as having no animation.
  if (animation) AnimationId = animation->Id;
}

std::shared_ptr<AnimationDefinition> AttackInfo::Animation() const {
  // A const call can fill the mutable cache here. Once it is filled, a later change to AnimationId
  // no longer affects the result, so the id has to be set before the first call.
  if (!animation && AnimationId)
    animation = Tuning::IndexDefById(Tuning::Current()->AnimationDefinitions, *AnimationId);
  return animation;
}

double AttackInfo::StartupTime() const {
  auto anim = Animation();
  return anim ? anim->StartupTime : 0;
}

Json AttackInfo::ToJson() const {
  Json out = Json::MakeObject();
  out.Set("Damage", Damage);
  out.Set("Result", static_cast<long long>(Result));
  out.Set("ThreatPriority", static_cast<long long>(ThreatPriority));
  out.Set("ImpactDelay", ImpactDelay);
  out.Set("IgnoresArmor", IgnoresArmor);
  out.Set("animation", AnimationId ? Json(*AnimationId) : Json());
  return out;
}

namespace {

const Json& Required(const Json& json, std::string_view key) {
  const Json* member = json.FindIgnoreCase(key);
  if (!member) throw JsonError("the member is missing", std::string(key));
  return *member;
}

// Starts from the zero value of the enumeration and lets ReadJson overwrite it; an absent key
// throws in Required before that.
template <class E>
E ReadEnum(const Json& json, std::string_view key) {
  const Json& value = Required(json, key);
  E result{};
  WithPath(key, [&] { ReadJson(value, result); });
  return result;
}

}  // namespace

std::shared_ptr<AttackInfo> AttackInfo::FromJson(const Json& json) {
  if (json.IsNull()) return nullptr;
  if (!json.IsObject()) throw JsonError("expected an attack object, found " + json.Describe());
  auto info = std::make_shared<AttackInfo>();
  WithPath("Damage", [&] { info->Damage = Required(json, "Damage").AsDouble(); });
  WithPath("IgnoresArmor", [&] { info->IgnoresArmor = Required(json, "IgnoresArmor").AsBool(); });
  WithPath("ImpactDelay", [&] { info->ImpactDelay = Required(json, "ImpactDelay").AsDouble(); });
  info->Result = ReadEnum<AttackResult>(json, "Result");
  info->ThreatPriority = ReadEnum<Common::ThreatPriority>(json, "ThreatPriority");
  // An absent member and a JSON null both leave AnimationId empty, which matches the null that
  // ToJson writes for an attack without animation.
  if (const Json* anim = json.FindIgnoreCase("animation"); anim && !anim->IsNull())
    WithPath("animation", [&] { info->AnimationId = anim->AsString(); });
  return info;
}

std::string AttackInfo::ToOperationText() const {
  // These keys must stay spelled exactly as Walk compares them: it is case-sensitive, unlike
  // FromJson, which looks its keys up ignoring case.
  Json out = Json::MakeObject();
  out.Set("Damage", Damage);
  out.Set("Result", EnumToText(Result));
  out.Set("ThreatPriority", EnumToText(ThreatPriority));
  out.Set("ImpactDelay", ImpactDelay);
  out.Set("IgnoresArmor", IgnoresArmor);
  if (AnimationId) out.Set("animation", *AnimationId);
  return out.Dump();
}

namespace {

template <class E>
E ParseName(const std::string& text) {
  // A linear scan with an exact comparison: "Critical" gives AttackResult::Critical, while
  // "critical" or "1" falls through to the throw.
  for (const auto& entry : EnumEntries(E{}))
    if (entry.Name == text) return entry.Value;
  throw FormatError("Requested value '" + text + "' was not found.");
}

// Visits the values of the text in document order with the last property name seen before each.
void Walk(const Json& value, std::string& lastName, AttackInfo& info) {
  switch (value.GetKind()) {
    case Json::Kind::Object:
      for (const auto& [key, member] : value.AsObject()) {
        // The name is shared by the whole recursion and is not restored on the way out, so a
        // member is recognized at any depth: {"x":{"Damage":1.5}} sets Damage to 1.5.
        lastName = key;
        Walk(member, lastName, info);
      }
      return;
    case Json::Kind::Array:
      // Elements inherit the name of the array's property, and the last one wins:
      // {"Damage":[1.5,2.5]} leaves 2.5.
      for (const Json& element : value.AsArray()) Walk(element, lastName, info);
      return;
    case Json::Kind::Double:
      if (lastName == "Damage") info.Damage = value.AsDouble();
      if (lastName == "ImpactDelay") info.ImpactDelay = value.AsDouble();
      return;
    case Json::Kind::String:
      if (lastName == "Result") info.Result = ParseName<AttackResult>(value.AsString());
      if (lastName == "ThreatPriority") info.ThreatPriority = ParseName<ThreatPriority>(value.AsString());
      if (lastName == "animation") info.AnimationId = value.AsString();
      return;
    case Json::Kind::Bool:
      if (lastName == "IgnoresArmor") info.IgnoresArmor = value.AsBool();
      return;
    default: return;
  }
}

}  // namespace

AttackInfo AttackInfo::FromOperationText(std::string_view text) {
  AttackInfo info;
  Json json = Json::Parse(text);
  std::string lastName;
  Walk(json, lastName, info);
  return info;
}

}  // namespace Orrindel::Common
