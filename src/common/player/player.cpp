/*
 * Answers questions about a player from the ids and numbers the record keeps. Level, arena and
 * trainer rows are looked up in the current tuning at each call, whereas the customization list is
 * kept once built. Unlocked features limit the arena, and the level selects the trainer's
 * character. Absent lists mostly count as empty, but a tuning sheet that a method cannot do
 * without throws. Events leave through Send, with the player as sender.
 */
#include "common/player/player.h"

#include <algorithm>

#include "base/error.h"
#include "base/numbers.h"
#include "common/data/arena_definition.h"
#include "common/data/character_definition.h"
#include "common/data/level_definition.h"
#include "common/data/resource_definition.h"
#include "common/data/starter_set.h"
#include "common/data/trainer_definition.h"
#include "common/data/tuning.h"
#include "common/foundation/varn_property_changed_event_args.h"

namespace Orrindel::Common {

// Send dereferences the manager without a check, so it has to exist from construction on.
Player::Player() : eventManager(std::make_shared<Common::EventManager>()) {}

bool Player::Equals(const std::shared_ptr<Player>& a, const std::shared_ptr<Player>& b) {
  if (!a || !b) return !a && !b;
  return *a == *b;
}

std::string Player::ToString() const { return "Player (" + std::to_string(Id) + "): " + name; }

void Player::Send(std::string_view eventName, const std::any& argument) {
  eventManager->SendEvent(eventName, this, argument);
}

// Properties share one event, and a listener tells them apart by the name in the arguments. The
// name is copied into a string, so the arguments do not depend on the caller's view.
void Player::OnPropertyChanged(std::string_view propertyName, std::any value) {
  Send(PropertyChangedEvent, VarnPropertyChangedEventArgs(std::string(propertyName), std::move(value)));
}

// Resources

std::shared_ptr<PlayerResource> Player::FindResource(std::string_view resourceDefId) const {
  // No resource map and no entry for the id both end as null, which GetResourceAmount turns into
  // 0.
  if (!resources) return nullptr;
  const std::shared_ptr<PlayerResource>* entry = resources->Find(resourceDefId);
  return entry ? *entry : nullptr;
}

int Player::Gold() const { return GetResourceAmount(ResourceDefinition::GoldId); }

int Player::Gems() const { return GetResourceAmount(ResourceDefinition::GemId); }

int Player::GetResourceAmount(std::string_view resourceId) const {
  auto entry = FindResource(resourceId);
  return entry ? entry->Quantity : 0;
}

int Player::GetResourceAmount(const ResourceDefinition& definition) const { return GetResourceAmount(definition.Id); }

bool Player::CanSpendResource(const ResourceDefinition& definition, int quantity) const {
  // Holding exactly the quantity is enough, and a quantity of 0 passes even without an entry for
  // the resource.
  return GetResourceAmount(definition) >= quantity;
}

bool Player::HasResources(std::span<const ResourceAmount> amounts) const {
  for (const ResourceAmount& amount : amounts)
    if (GetResourceAmount(*amount.Definition()) < amount.Quantity) return false;
  return true;
}

// Level and arena

std::shared_ptr<Common::LevelDefinition> Player::LevelDefinition() const {
  const auto& rows = Tuning::Current()->LevelDefinitions;
  if (!rows) throw NullReferenceError("The tuning document has no player progression.");
  // Levels count from 1 and rows from 0: with 50 rows, level 50 reads index 49 and level 51
  // throws. The test for less than 1 is needed for level 0, which would pass the size test and
  // then index before the first row.
  if (level < 1 || static_cast<size_t>(level) > rows->size())
    throw ArgumentOutOfRangeError("Level", "the player progression has no row for level " + std::to_string(level));
  return (*rows)[static_cast<size_t>(level - 1)];
}

int Player::ExperienceToNextLevelTotal() const {
  const auto& rows = Tuning::Current()->LevelDefinitions;
  if (!rows) throw NullReferenceError("The tuning document has no player progression.");
  // Unlike LevelDefinition, a level outside the rows gives 0 here instead of throwing.
  if (level < 1 || static_cast<size_t>(level) > rows->size()) return 0;
  const auto& row = (*rows)[static_cast<size_t>(level - 1)];
  return row ? row->ExperienceToNext : 0;
}

int Player::ExperienceToNextLevel() const {
  int total = ExperienceToNextLevelTotal();
  // A total of 0 means there is no further level to fill and stays 0; subtracting would turn 30
  // experience into -30. With a total of 100 the same player needs 70.
  return total == 0 ? 0 : total - experience;
}

int Player::Arena() const {
  const auto& arenas = Tuning::Current()->ArenaDefinitions;
  if (!arenas) throw NullReferenceError("The tuning document has no arenas.");
  int last = 0;
  // Arena ids are the decimal texts "0", "1", "2" and so on. The walk ends at the first one that
  // is missing, null or locked, so an arena behind a locked one is not reached even if its own
  // feature is unlocked.
  for (int i = 0; static_cast<size_t>(i) < arenas->size(); ++i) {
    last = i;
    const std::shared_ptr<Common::ArenaDefinition>* entry = arenas->Find(std::to_string(i));
    bool locked = entry && *entry && !(*entry)->RequireUnlockedFeature.empty() &&
                  !IsFeatureUnlocked((*entry)->RequireUnlockedFeature);
    if (!entry || !*entry || locked) {
      last = i - 1;
      break;
    }
  }
  // With arena 2 locked, last is 1 and a stored arena of 3 reads as 1. If arena 0 itself stops the
  // walk, the result can be -1.
  return std::min(arena, last);
}

std::shared_ptr<Common::ArenaDefinition> Player::ArenaDefinition() const {
  return Tuning::TryGetDefById(Tuning::Current()->ArenaDefinitions, std::to_string(Arena()));
}

// Trainer, looks and place

std::shared_ptr<TrainerDefinition> Player::Trainer() const {
  const auto& trainers = Tuning::Current()->TrainerDefinitions;
  // The sheet's own key wins; only when it fails are the rows asked in sheet order whether the id
  // belongs to them.
  if (auto trainer = Tuning::TryGetDefById(trainers, trainerDefId)) return trainer;
  if (!trainerDefId || !trainers) return nullptr;
  for (const auto& [id, trainer] : *trainers)
    if (trainer && trainer->IsMyDefinition(*trainerDefId)) return trainer;
  return nullptr;
}

void Player::SetTrainer(const std::shared_ptr<TrainerDefinition>& trainer) {
  trainerDefId = trainer ? std::optional<std::string>(trainer->Id) : std::nullopt;
}

std::shared_ptr<CharacterDefinition> Player::TrainerCharacterDefinition() const {
  auto trainer = Trainer();
  if (!trainer) throw NullReferenceError("The player has no trainer.");
  return trainer->ForLevel(level);
}

const Player::CustomizationList& Player::Customizations() {
  // Read once, so the starter ids and the option rows come from the same tuning.
  auto tuning = Tuning::Current();
  if ((!customizationIds || customizationIds->empty()) && tuning->StarterSets && !tuning->StarterSets->empty()) {
    const auto& first = tuning->StarterSets->begin()->second;
    // The starter set's ids are written into the player's own field, not just used for this call,
    // and this must happen before the list below is built from them.
    customizationIds = first ? first->Customizations : std::vector<std::string>{};
  }
  // Later calls return this list without looking at the ids or the tuning again, so code that
  // replaces the ids has to reset it too.
  if (!customizations) {
    CustomizationList built;
    if (customizationIds) {
      if (!tuning->CharacterCustomizations) throw NullReferenceError("The tuning document has no customizations.");
      for (const std::string& id : *customizationIds)
        if (auto option = Tuning::TryGetDefById(tuning->CharacterCustomizations, id)) built.push_back(option);
    }
    customizations = std::move(built);
  }
  return *customizations;
}

std::optional<Dungeon::DungeonInstance> Player::DungeonInstance() const {
  if (!dungeonInstanceId) return std::nullopt;
  // The place is stored as text and parsed on each read.
  return Dungeon::DungeonInstance::InstanceFromId(*dungeonInstanceId);
}

void Player::SetDungeonInstance(const std::optional<Dungeon::DungeonInstance>& instance) {
  dungeonInstanceId = instance ? std::optional<std::string>(instance->ToInstanceId()) : std::nullopt;
}

bool Player::IsDungeonUnlocked(std::string_view dungeonId) const {
  return UnlockedDungeons &&
         std::find(UnlockedDungeons->begin(), UnlockedDungeons->end(), dungeonId) != UnlockedDungeons->end();
}

bool Player::IsFeatureUnlocked(std::string_view featureId) const {
  if (!unlockedFeatures) return false;
  return std::any_of(unlockedFeatures->begin(), unlockedFeatures->end(),
                     [&](const UnlockedFeature& feature) { return feature.FeatureId == featureId; });
}

// Guild

uint32_t Player::GuildId() const { return GuildMembership && GuildMembership->Guild ? GuildMembership->Guild->Id : 0; }

std::shared_ptr<Common::Guild> Player::Guild() const {
  // The shared empty guild stands in only for an absent membership. A membership that holds no
  // guild gives null here, while GuildId gives 0.
  return GuildMembership ? GuildMembership->Guild : Common::Guild::Empty();
}

bool Player::IsGuildOfficer() const {
  // Leaders count as officers. The two values are matched exactly, so another status number does
  // not qualify, however high.
  return GuildMembership && (GuildMembership->Status == GuildMemberStatus::Leader ||
                             GuildMembership->Status == GuildMemberStatus::Officer);
}

// Messages

int Player::NewMessagesCount() const {
  if (!Messages) return 0;
  // Null entries are passed over here but still counted by MessagesCount.
  return static_cast<int>(std::count_if(Messages->begin(), Messages->end(),
                                        [](const auto& message) { return message && message->IsNew(); }));
}

int Player::MessagesCount() const { return Messages ? static_cast<int>(Messages->size()) : 0; }

// Stat comparison text

std::string Player::FormatStatValue(double thisValue, double otherValue) {
  // Both values are rounded before subtracting, so the change matches the numbers shown: 10.4
  // against 9.6 compares 10 with 10 and gets no colour. Ties go to the even number, so 12.5
  // against 9.5 becomes 12 against 10 and reads "12 (+2)" in green.
  double mine = RoundHalfEven(thisValue);
  double difference = mine - RoundHalfEven(otherValue);
  std::string value = FormatNumber(mine, "#,#");
  if (difference == 0) return value;
  std::string change = FormatNumber(difference, "#,#");
  // A negative change brings its own minus sign; only the positive case below adds a sign.
  if (difference < 0) return "<color=red>" + value + " (" + change + ")</color>";
  return "<color=green>" + value + " (+" + change + ")</color>";
}

}  // namespace Orrindel::Common
