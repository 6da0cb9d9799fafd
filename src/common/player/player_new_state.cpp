// The player's questions behind the badges that mark new and newly upgradable cards and features. A player
// without a record counts as having looked at nothing yet.
#include <algorithm>

#include "common/data/item_definition.h"
#include "common/data/skill_class.h"
#include "common/data/skill_definition.h"
#include "common/data/tuning.h"
#include "common/player/player.h"

namespace Orrindel::Common {

namespace {

// With no record the epoch stands in as the seen time, so callers compare dates without a null
// check of their own.
DateTime SeenUpTo(const std::shared_ptr<NewStateTracking>& tracking, NewStateTrackingType type) {
  return tracking ? tracking->Get(type) : NewStateTracking::Epoch;
}

// The time up to which the card's category has been seen, or nothing for a card of neither kind.
std::optional<DateTime> SeenUpTo(const std::shared_ptr<NewStateTracking>& tracking, const StackableBase& card) {
  // An item is judged by the seen time its slot maps to, while skill cards share the one Skills
  // time whatever slot they are in.
  if (const auto* item = dynamic_cast<const Item*>(&card))
    return SeenUpTo(tracking, NewStateTracking::ItemTrackingTypeForSlot(item->Slot()));
  if (dynamic_cast<const SkillInstance*>(&card)) return SeenUpTo(tracking, NewStateTrackingType::Skills);
  return std::nullopt;
}

}  // namespace

// The comparison is strict: a card created exactly at the seen time is not new. A card of neither
// kind has no seen time and gives false.
bool Player::IsNew(const StackableBase& card) const {
  auto seen = SeenUpTo(newStateTracking, card);
  return seen && card.CreatedAt > *seen;
}

// Works from the stamp that SetQuantity leaves when a card goes from not levelable to levelable.
// With a seen time of 10:00 and a stamp of 10:05 this is true; once the seen time moves to 10:05
// or later it is false.
bool Player::IsNewlyUpgradable(const StackableBase& card) const {
  auto seen = SeenUpTo(newStateTracking, card);
  return seen && card.UpgradableAt > *seen;
}

bool Player::IsNoteworthy(const StackableBase& card) const { return IsNew(card) || IsNewlyUpgradable(card); }

// InventorySlot::None acts as a wildcard that accepts cards of every slot. The list must hold no
// null cards, because each one visited is dereferenced.
bool Player::HasNoteworthyItems(InventorySlot slot) const {
  if (!Inventory) return false;
  return std::any_of(Inventory->begin(), Inventory->end(), [&](const auto& item) {
    return IsNoteworthy(*item) && (slot == InventorySlot::None || item->Slot() == slot);
  });
}

bool Player::HasNoteworthySkills() const {
  return Skills && std::any_of(Skills->begin(), Skills->end(), [&](const auto& card) { return IsNoteworthy(*card); });
}

bool Player::HasNewSkills() const {
  return Skills && std::any_of(Skills->begin(), Skills->end(), [&](const auto& card) { return IsNew(*card); });
}

bool Player::HasNewlyUpgradableSkills() const {
  return Skills &&
         std::any_of(Skills->begin(), Skills->end(), [&](const auto& card) { return IsNewlyUpgradable(*card); });
}

// Features share a single seen time, so moving it forward settles the badge for all features
// created up to then.
bool Player::HasNewUnlockedFeatures() const {
  if (!unlockedFeatures) return false;
  DateTime seen = SeenUpTo(newStateTracking, NewStateTrackingType::UnlockedFeature);
  return std::any_of(unlockedFeatures->begin(), unlockedFeatures->end(),
                     [&](const UnlockedFeature& feature) { return feature.CreatedAt > seen; });
}

bool Player::HasNewUnlockedTrainers() const {
  const auto& classes = Tuning::Current()->SkillClasses;
  // Checked before the player's own data, so a tuning document without classes throws even for a
  // player who has unlocked nothing.
  if (!classes) throw NullReferenceError("The tuning document has no skill classes.");
  if (!unlockedFeatures) return false;
  DateTime seen = SeenUpTo(newStateTracking, NewStateTrackingType::UnlockedFeature);
  for (const auto& [id, skillClass] : *classes) {
    const auto& featureId = skillClass->FeatureId;
    // A class counts as unlocked when its FeatureId appears among the player's features. The first
    // match supplies the date, and a class without a match is skipped.
    auto found = std::find_if(unlockedFeatures->begin(), unlockedFeatures->end(),
                              [&](const UnlockedFeature& feature) { return feature.FeatureId == featureId; });
    if (found != unlockedFeatures->end() && found->CreatedAt > seen) return true;
  }
  return false;
}

}  // namespace Orrindel::Common
