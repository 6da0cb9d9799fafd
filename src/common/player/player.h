// One player account as the game server reports it: the signed-in player, whom every screen reads, and the other
// players of guilds, battles and profiles. Server replies fill it through the field table (on a worker thread,
// so reading touches no tuning and no global); derived answers come from its fields and the current tuning. Its
// mutators bring it in step with later replies and announce each change on the player's own bus, in a fixed order.
// The client relays the signed-in player's bus into the global one.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/date_time.h"
#include "base/enum.h"
#include "base/fields.h"
#include "base/object.h"
#include "base/ordered_map.h"
#include "common/data/item_pattern.h"
#include "common/foundation/event_manager.h"
#include "common/player/battle_stats.h"
#include "common/player/character_customization.h"
#include "common/player/guild.h"
#include "common/player/item.h"
#include "common/player/loot_result.h"
#include "common/player/new_state_tracking.h"
#include "common/player/player_events.h"
#include "common/player/player_message.h"
#include "common/player/player_resource.h"
#include "common/player/skill_instance.h"
#include "common/simulation/dungeon.h"

namespace Orrindel::Common {

// Keeps one account's cards, resources, progress and settings, and offers three ways to reach
// them: plain public fields, getters paired with announcing setters, and mutators that combine
// several such steps. The field table ties reply keys to both fields and setters, so a setter is
// also a way in for loaded data. Card queries scan Inventory or Skills on each call, so those
// lists are the one place where cards are recorded. GrantLoot picks a mutator for each reward; the
// mutator changes the state and announces it through Send or OnPropertyChanged. Writing a public
// field directly sends no event.
class ArenaDefinition;
class CharacterDefinition;
class ItemDefinition;
class LevelDefinition;
class SkillDefinition;
class TrainerDefinition;
// The fixed underlying type is what allows this enum to be declared here and passed by value
// without its header; it has to match the type in the definition.
enum class SkillCategory : int32_t;

// Shared ownership lets a mutator hold the player alive while listeners run. The mutators take
// that hold with weak_from_this().lock(), which gives null for a player that no shared_ptr owns,
// so such a player can still be changed, just without the hold. shared_from_this() would throw
// there.
class Player : public Object, public std::enable_shared_from_this<Player> {
 public:
  // The numbers are explicit, so a new platform can be added without shifting the others. Each
  // value also has its text name in EnumEntries at the end of this header, and the two lists must
  // change together.
  enum class PlatformType : int32_t { iOS = 0, Android = 1, Standalone = 2, Bot = 3, BotFake = 4 };

  // UpdateUnlockedFeatures compares entries by FeatureId alone, so a known feature that comes back
  // with another CreatedAt is not announced again.
  struct UnlockedFeature {
    std::string FeatureId;
    DateTime CreatedAt;
    static constexpr auto Fields() {
      return std::tuple{Field{"FeatureId", &UnlockedFeature::FeatureId},
                        Field{"CreatedAt", &UnlockedFeature::CreatedAt}};
    }
  };

  using ItemList = std::vector<std::shared_ptr<Item>>;
  using SkillList = std::vector<std::shared_ptr<SkillInstance>>;
  using ResourceMap = OrderedMap<std::string, std::shared_ptr<PlayerResource>>;
  using CustomizationList = std::vector<std::shared_ptr<CharacterCustomization>>;

  static constexpr std::string_view ResourceEarnedEvent = "player_resource_earned";  // nothing sends it
  // One event serves all the announced properties; listeners tell them apart by the property names
  // below.
  static constexpr std::string_view PropertyChangedEvent = "Player:PropertyChanged";
  // Sent last in each level step, after the level property, the level-up event and the quest
  // event, with an empty argument. Work that needs the other level-up listeners to have run
  // belongs here.
  static constexpr std::string_view PostLevelUpEvent = "post_level_up";
  // The text reads "TrainedSelected", unlike the constant's name, so subscribe through the
  // constant and not through a retyped string.
  static constexpr std::string_view TrainerSelectedEvent = "Player:TrainedSelected";
  // The argument is the card concerned. MergeFromPlayer changes the inventory without sending
  // this.
  static constexpr std::string_view InventoryChangedEvent = "Player:InventoryChanged";
  static constexpr std::string_view SkillsChangedEvent = "Player:SkillsChanged";
  // The argument is the feature id as a string, one event for each newly unlocked feature.
  static constexpr std::string_view FeatureUnlockedEvent = "Player:FeatureUnlocked";
  static constexpr std::string_view NewStateTrackingChangedEvent = "Player:NewStateTrackingChanged";
  static constexpr std::string_view NamePropertyName = "Name";
  static constexpr std::string_view ExperiencePropertyName = "Experience";
  static constexpr std::string_view LevelPropertyName = "Level";
  static constexpr std::string_view TrophiesPropertyName = "Trophies";
  static constexpr std::string_view ArenaPropertyName = "Arena";
  static constexpr std::string_view ResourcesPropertyName = "Resources";
  static constexpr std::string_view MessagesPropertyName = "Messages";
  // The increased format below writes its own plus sign, while this one adds no sign before the
  // difference. A value of 1,234 that is 34 higher than the other reads "1,234 (+34)" in the green
  // form.
  static constexpr std::string_view DecreasedStatValueFormat = "<color=red>{0:#,#} ({1:#,#})</color>";
  static constexpr std::string_view SameStatValueFormat = "{0:#,#}";
  static constexpr std::string_view IncreasedStatValueFormat = "<color=green>{0:#,#} (+{1:#,#})</color>";
  // EquippedSkills has this many entries once Skills is present, and none while Skills is absent.
  // Valid slot numbers run from 0 to 4.
  static constexpr int SkillSlotCount = 5;  // EquippedSkills always has this many entries

  // Absent lists and records stay absent: a reply that leaves a member out keeps it at its zero value.
  std::string DeviceId;
  // The default is the zero value, so a reply that omits the platform reads as iOS.
  PlatformType Platform = PlatformType::iOS;
  std::string PushEndpoint;
  // The key of operator==, so two distinct players whose Id is still 0 compare equal.
  uint32_t Id = 0;
  // Absent until a reply or the first added card creates it. The queries dereference each entry,
  // so a null pointer must never be stored. Cards are told apart by Id when added or updated, but
  // by base definition when another player is merged in.
  std::optional<ItemList> Inventory;
  // AddSkill keeps one card for each base skill and adds up quantities, while UpdateSkill looks a
  // card up by its own Id. As with Inventory, entries must not be null.
  std::optional<SkillList> Skills;
  // TryAddPattern skips a pattern equal to one already here, and sends no event in either case.
  std::optional<std::vector<std::shared_ptr<ItemPattern>>> ItemPatterns;
  std::optional<std::vector<std::string>> UnlockedDungeons;
  int TimezoneUtcOffset = 0;
  DateTime LastSeenAt;
  bool IsOnline = false;
  std::optional<std::vector<std::string>> TutorialState;
  std::optional<std::vector<std::string>> TutorialTipsState;
  // JoinGuild and MergeFromPlayer replace the pointer without an event, and after a merge both
  // players share the same membership object.
  std::shared_ptr<Common::GuildMembership> GuildMembership;  // null when not in a guild
  std::shared_ptr<PlayerBattleStats> BattleStats;
  std::optional<DateTime> LastCardRequestedAt;
  std::optional<std::vector<std::shared_ptr<PlayerMessage>>> Messages;
  std::string FacebookId;
  // MergeFromPlayer copies this unconditionally, so a merged record with 0 resets it.
  int RoundsWon = 0;  // in the battle that a battle-log record describes
  bool WasBot = false;

  Player();

  const std::shared_ptr<Common::EventManager>& EventManager() const { return eventManager; }

  // Identity and text
  bool operator==(const Player& other) const { return this == &other || Id == other.Id; }
  static bool Equals(const std::shared_ptr<Player>& a, const std::shared_ptr<Player>& b);
  std::string ToString() const;

  // Properties whose setters announce a change (see player_mutators.cpp)
  const std::string& Name() const { return name; }
  void SetName(std::string value);
  int Experience() const { return experience; }
  void SetExperience(int value);
  int Level() const { return level; }
  void SetLevel(int value);
  int Trophies() const { return trophies; }
  // Equal values are ignored here, as in the setters for name, experience, level and arena, so a
  // repeated reply raises no second event.
  void SetTrophies(int value);
  // The stored index clamped to the unbroken run of unlocked arenas from "0"; -1 while "0" is locked.
  int Arena() const;
  // Gives the index as stored, without the clamping of Arena, so the two differ while an arena at
  // or below that index is locked.
  int ArenaByTrophies() const { return arena; }
  void SetArena(int value);
  const std::shared_ptr<ResourceMap>& Resources() const { return resources; }
  void SetResources(std::shared_ptr<ResourceMap> value);
  const std::shared_ptr<Common::NewStateTracking>& NewStateTracking() const { return newStateTracking; }
  void SetNewStateTracking(std::shared_ptr<Common::NewStateTracking> value);
  // The type inside value depends on the property: a string for Name, an int for Experience,
  // Level, Trophies and Arena, a shared PlayerResource for Resources and a shared PlayerMessage
  // for Messages. A listener has to any_cast to exactly that type.
  void OnPropertyChanged(std::string_view propertyName, std::any value);

  // Resources
  int Gold() const;
  int Gems() const;
  int GetResourceAmount(std::string_view resourceId) const;
  int GetResourceAmount(const ResourceDefinition& definition) const;
  bool CanSpendResource(const ResourceDefinition& definition, int quantity) const;
  bool HasResources(std::span<const ResourceAmount> amounts) const;

  // Level and arena
  std::shared_ptr<Common::LevelDefinition> LevelDefinition() const;
  int ExperienceToNextLevelTotal() const;
  int ExperienceToNextLevel() const;
  std::shared_ptr<Common::ArenaDefinition> ArenaDefinition() const;

  // Trainer, looks and place
  std::shared_ptr<TrainerDefinition> Trainer() const;
  void SetTrainer(const std::shared_ptr<TrainerDefinition>& trainer);
  const std::optional<std::string>& TrainerId() const { return trainerDefId; }
  std::shared_ptr<CharacterDefinition> TrainerCharacterDefinition() const;
  // Not const, because it may have to build the list it returns a reference to.
  // UpdateCustomizations replaces that list, so do not hold the reference across such a call.
  const CustomizationList& Customizations();
  const std::optional<std::vector<std::string>>& CustomizationIds() const { return customizationIds; }
  // The room the player is in, parsed from its stored text form; absent when none is stored.
  std::optional<Dungeon::DungeonInstance> DungeonInstance() const;
  void SetDungeonInstance(const std::optional<Dungeon::DungeonInstance>& instance);
  const std::optional<std::string>& DungeonInstanceId() const { return dungeonInstanceId; }
  bool IsDungeonUnlocked(std::string_view dungeonId) const;
  bool IsFeatureUnlocked(std::string_view featureId) const;
  const std::optional<std::vector<UnlockedFeature>>& UnlockedFeatures() const { return unlockedFeatures; }

  // Guild
  uint32_t GuildId() const;
  std::shared_ptr<Common::Guild> Guild() const;
  bool IsGuildOfficer() const;

  // Messages
  int NewMessagesCount() const;
  int MessagesCount() const;

  // Cards
  std::optional<ItemList> EquippedItems() const;
  std::shared_ptr<Item> EquippedInSlot(InventorySlot slot) const;
  // Compares the card's own definition id, whereas ItemFromDefinition accepts a card with another
  // definition as long as the base is the same.
  std::shared_ptr<Item> ItemOfDef(std::string_view itemDefId) const;
  std::shared_ptr<Item> ItemFromDefinition(const ItemDefinition& definition) const;
  ItemList GetMaterials() const;
  SkillList EquippedSkills() const;
  std::shared_ptr<SkillInstance> SkillEquippedInSlot(int slot) const;
  std::shared_ptr<SkillInstance> SkillFromDefinition(const SkillDefinition& definition) const;
  // The lowest slot of the category's range that no card is equipped in, or -1.
  int FindOpenSkillSlot(SkillCategory category) const;

  // One card's stat against another's, rounded half to even: "1,234" alone, or with the difference in green or red.
  static std::string FormatStatValue(double thisValue, double otherValue);

  // Mutators (player_mutators.cpp)
  void ApplyExperience(int newLevel, int newExperience, int experienceDelta, int timesLeveledUp);
  void AddItemToInventory(const std::shared_ptr<Item>& item);
  // Returns false, with nothing changed and nothing sent, when no owned card has the item's Id.
  // UpdateSkill follows the same rule.
  bool UpdateItem(const std::shared_ptr<Item>& item);
  void UpdateItemQuantity(const Item& item);
  void UpdateItemQuantities(std::span<const std::shared_ptr<Item>> items);
  void TryAddPattern(const std::shared_ptr<ItemPattern>& pattern);
  void AddSkill(const std::shared_ptr<SkillInstance>& skill);
  bool UpdateSkill(const std::shared_ptr<SkillInstance>& skill);
  // Takes the new total, while AdjustResourceQuantity takes a change. With 120 held, passing 100
  // here leaves 100, but passing 100 there leaves 220.
  void UpdateResourceQuantity(std::string_view resourceDefId, int quantity);
  void AdjustResourceQuantity(std::string_view resourceDefId, int delta);
  void UpdateResource(const PlayerResource& resource);
  void UpdateResources(std::span<const std::shared_ptr<PlayerResource>> resources);
  void UpdateResources(const ResourceMap& resources);
  void UpdateUnlockedFeatures(const std::vector<UnlockedFeature>& features);
  void UpdateCustomizations(CustomizationList customs);
  void JoinGuild(std::shared_ptr<Common::Guild> guild, GuildMemberStatus status);
  void MarkMessageAsSeen(const std::shared_ptr<PlayerMessage>& message);
  // Takes over what p has filled in and keeps the present value where p is empty. The cards it
  // takes are shared with p, not copied.
  void MergeFromPlayer(const Player& p);

  // Loot (player_loot.cpp)
  void GrantLoot(const LootResult& lootResult);
  void GrantLoot(std::span<const std::shared_ptr<LootResult>> lootResults);

  // New-state queries (player_new_state.cpp): strictly later than the category's time counts as new.
  bool IsNew(const StackableBase& card) const;
  bool IsNewlyUpgradable(const StackableBase& card) const;
  bool HasNoteworthyItems(InventorySlot slot) const;
  bool HasNoteworthySkills() const;
  bool HasNewSkills() const;
  bool HasNewlyUpgradableSkills() const;
  bool HasNewUnlockedFeatures() const;
  bool HasNewUnlockedTrainers() const;

  // The strings are the reply keys and must match exactly, including the lower-case first letter
  // of some. Property entries go through a setter, and Field entries write the member directly.
  // Arena is paired with ArenaByTrophies so that the table sees the stored index and not the
  // clamped one. The customizations key fills the id list, not the built objects.
  static constexpr auto Fields() {
    using T = Player;
    return std::tuple{Field{"DeviceId", &T::DeviceId},
                      Field{"Platform", &T::Platform},
                      Field{"PushEndpoint", &T::PushEndpoint},
                      Field{"Id", &T::Id},
                      Field{"Inventory", &T::Inventory},
                      Field{"Skills", &T::Skills},
                      Field{"ItemPatterns", &T::ItemPatterns},
                      Field{"UnlockedDungeons", &T::UnlockedDungeons},
                      Field{"TimezoneUtcOffset", &T::TimezoneUtcOffset},
                      Field{"LastSeenAt", &T::LastSeenAt},
                      Field{"IsOnline", &T::IsOnline},
                      Field{"TutorialState", &T::TutorialState},
                      Field{"TutorialTipsState", &T::TutorialTipsState},
                      Field{"GuildMembership", &T::GuildMembership},
                      Field{"BattleStats", &T::BattleStats},
                      Field{"LastCardRequestedAt", &T::LastCardRequestedAt},
                      Field{"Messages", &T::Messages},
                      Field{"FacebookId", &T::FacebookId},
                      Property{"Name", &T::Name, &T::SetName},
                      Property{"NewStateTracking", &T::NewStateTracking, &T::SetNewStateTracking},
                      Property{"Experience", &T::Experience, &T::SetExperience},
                      Property{"Level", &T::Level, &T::SetLevel},
                      Property{"Trophies", &T::Trophies, &T::SetTrophies},
                      Property{"Arena", &T::ArenaByTrophies, &T::SetArena},
                      Property{"Resources", &T::Resources, &T::SetResources},
                      Field{"roundsWon", &T::RoundsWon},
                      Field{"wasBot", &T::WasBot},
                      Field{"trainerDefId", &T::trainerDefId},
                      Field{"unlockedFeatures", &T::unlockedFeatures},
                      Field{"customizations", &T::customizationIds},
                      Field{"dungeonInstanceId", &T::dungeonInstanceId}};
  }

 private:
  void Send(std::string_view eventName, const std::any& argument);
  void SendFeature(const std::string& featureId);
  bool IsNoteworthy(const StackableBase& card) const;
  // Null when the player has no such resource; the mutators then do nothing, so they never create
  // an entry.
  std::shared_ptr<PlayerResource> FindResource(std::string_view resourceDefId) const;

  std::string name;
  std::shared_ptr<Common::NewStateTracking> newStateTracking;
  int experience = 0;
  int level = 0;
  int trophies = 0;
  // Stored exactly as given to SetArena. Arena does its clamping when read, so a later unlock
  // shows without a new value being stored.
  int arena = 0;
  // The map and its entries are shared pointers. Quantity changes are made inside the entry, so
  // whoever holds that entry sees the new amount too.
  std::shared_ptr<ResourceMap> resources;
  std::optional<std::string> trainerDefId;
  std::optional<std::vector<UnlockedFeature>> unlockedFeatures;
  // UpdateCustomizations writes this together with customizations, in the same order.
  std::optional<std::vector<std::string>> customizationIds;
  std::optional<CustomizationList> customizations;  // built by Customizations
  std::optional<std::string> dungeonInstanceId;
  std::shared_ptr<Common::EventManager> eventManager;
};

// Pairs each platform with its text name. A new enumerator needs its entry here.
constexpr auto EnumEntries(Player::PlatformType) {
  using P = Player::PlatformType;
  return std::array{EnumEntry{P::iOS, "iOS"}, EnumEntry{P::Android, "Android"}, EnumEntry{P::Standalone, "Standalone"},
                    EnumEntry{P::Bot, "Bot"}, EnumEntry{P::BotFake, "BotFake"}};
}

}  // namespace Orrindel::Common
