// Granting the server's rewards to the player, one reward at a time.
#include "base/error.h"
#include "common/data/resource_definition.h"
#include "common/player/player.h"

namespace Orrindel::Common {

namespace {

// Routes each reward to the mutator for its type, which does the change and the announcing.
// Payload stops a reward that lacks the object its type needs with a NullReferenceError, before
// the mutator is entered.
template <class T>
const std::shared_ptr<T>& Payload(const std::shared_ptr<T>& value, const char* what) {
  if (!value) throw NullReferenceError(std::string("The loot result has no ") + what + ".");
  return value;
}

}  // namespace

void Player::GrantLoot(const LootResult& lootResult) {
  auto pin = weak_from_this().lock();
  switch (lootResult.Type) {
    case LootType::Item: AddItemToInventory(Payload(lootResult.Item, "item")); break;
    case LootType::Skill: AddSkill(Payload(lootResult.Skill, "skill")); break;
    case LootType::Resource:
      // The change is the reward's Amount; the resource object serves only to name which balance
      // to adjust.
      AdjustResourceQuantity(Payload(lootResult.Resource, "resource")->Definition()->Id, lootResult.Amount);
      break;
    case LootType::Experience:
      ApplyExperience(lootResult.Level, lootResult.NewExperience, lootResult.ExperienceDelta,
                      lootResult.TimesLeveledUp);
      break;
    case LootType::ItemPattern: TryAddPattern(Payload(lootResult.ItemPattern, "item pattern")); break;
  }
}

void Player::GrantLoot(std::span<const std::shared_ptr<LootResult>> lootResults) {
  auto pin = weak_from_this().lock();
  // Rewards are applied in list order, and an exception leaves the earlier ones granted.
  for (const auto& lootResult : lootResults) GrantLoot(*Payload(lootResult, "entry"));
}

}  // namespace Orrindel::Common
