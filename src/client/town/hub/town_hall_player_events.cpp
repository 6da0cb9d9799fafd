/*
 * Turns events on the global bus into character actions in the dungeon, or into calls to the
 * town's rewards and its townsfolk refresh. The handlers for gear and looks ask for the character
 * at the moment of the event and send nothing when there is none. The `registered` flag ties
 * Register, Unregister and the destructor together, so that the bus is not left with a pointer to
 * a destroyed object.
 */
#include "client/town/hub/town_hall_player_events.h"

#include "client/town/hub/town_hall_rewards.h"
#include "client/town/town_session.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/item.h"
#include "common/player/player.h"
#include "common/simulation/actions/character_appearance_actions.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"

namespace Orrindel::Client {

namespace {
using Handler = void (TownHallPlayerEvents::*)(std::string_view, Object*, const std::any&);

// Data that is not an item (or a null item) carries nothing to mirror.
std::shared_ptr<Common::Item> ItemOf(const std::any& data) {
  // The pointer form of any_cast gives null for a different type instead of throwing. The match is
  // exact: a sender that packs a shared_ptr to const Item, or to a class derived from Item, is
  // ignored just like one with no item.
  if (const auto* item = std::any_cast<std::shared_ptr<Common::Item>>(&data)) return *item;
  return nullptr;
}

void Execute(const std::shared_ptr<Common::Character>& character,
             const std::shared_ptr<Common::SynchronizedAction>& action) {
  // A character that is in no dungeon has nowhere to run the action, so it is dropped silently.
  if (auto dungeon = character->GetDungeon()) dungeon->ExecuteAction(action);
}
}  // namespace

TownHallPlayerEvents::TownHallPlayerEvents(std::function<std::shared_ptr<Common::Character>()> character,
                                           std::shared_ptr<TownHallRewards> townRewards,
                                           std::function<void()> onFeatureUnlocked)
    : localCharacter(std::move(character)),
      rewards(std::move(townRewards)),
      featureUnlocked(std::move(onFeatureUnlocked)) {}

TownHallPlayerEvents::~TownHallPlayerEvents() {
  if (registered) Unregister();
}

// Does not look at the flag itself, so callers ask IsRegistered first. Each listener is added by
// event name, object and method, and Unregister has to name the same three; an event added here
// needs its matching line there.
void TownHallPlayerEvents::Register() {
  auto& bus = Common::GlobalEventManager::Instance();
  bus.AddListener(ItemEquippedEvent, this, &TownHallPlayerEvents::OnItemEquipped);
  bus.AddListener(ItemUnequippedEvent, this, &TownHallPlayerEvents::OnItemUnequipped);
  bus.AddListener(AvatarUpdatedEvent, this, &TownHallPlayerEvents::OnAvatarUpdated);
  bus.AddListener(ItemVisibilityEvent, this, &TownHallPlayerEvents::OnItemVisibility);
  bus.AddListener(Common::Player::PostLevelUpEvent, this, &TownHallPlayerEvents::OnPlayerLevelUp);
  bus.AddListener(Common::Player::FeatureUnlockedEvent, this, &TownHallPlayerEvents::OnFeatureUnlocked);
  registered = true;
}

void TownHallPlayerEvents::Unregister() {
  auto& bus = Common::GlobalEventManager::Instance();
  bus.RemoveListener(Common::Player::FeatureUnlockedEvent, this, &TownHallPlayerEvents::OnFeatureUnlocked);
  bus.RemoveListener(ItemEquippedEvent, this, &TownHallPlayerEvents::OnItemEquipped);
  bus.RemoveListener(ItemUnequippedEvent, this, &TownHallPlayerEvents::OnItemUnequipped);
  bus.RemoveListener(AvatarUpdatedEvent, this, &TownHallPlayerEvents::OnAvatarUpdated);
  bus.RemoveListener(ItemVisibilityEvent, this, &TownHallPlayerEvents::OnItemVisibility);
  bus.RemoveListener(Common::Player::PostLevelUpEvent, this, &TownHallPlayerEvents::OnPlayerLevelUp);
  registered = false;
}

void TownHallPlayerEvents::OnItemEquipped(std::string_view, Object*, const std::any& data) {
  auto item = ItemOf(data);
  auto character = localCharacter ? localCharacter() : nullptr;
  if (item && character) Execute(character, std::make_shared<Common::CharacterEquip>(character, item));
}

void TownHallPlayerEvents::OnItemUnequipped(std::string_view, Object*, const std::any& data) {
  auto item = ItemOf(data);
  auto character = localCharacter ? localCharacter() : nullptr;
  // Only the slot goes into the action, read from the item that the event carried.
  if (item && character) Execute(character, std::make_shared<Common::CharacterUnequipSlot>(character, item->Slot()));
}

// The event's data is ignored and the looks are taken from the session's player, so that record
// must already hold the new looks when the event is sent.
void TownHallPlayerEvents::OnAvatarUpdated(std::string_view, Object*, const std::any&) {
  auto character = localCharacter ? localCharacter() : nullptr;
  auto player = TownSession::Current().Player();
  if (character && player)
    Execute(character, std::make_shared<Common::CharacterChangeCustomizations>(character, *player));
}

void TownHallPlayerEvents::OnItemVisibility(std::string_view, Object*, const std::any& data) {
  auto item = ItemOf(data);
  auto character = localCharacter ? localCharacter() : nullptr;
  if (item && character) Execute(character, std::make_shared<Common::CharacterUpdateItemVisibility>(character, item));
}

// No level is passed on. The rewards object decides whether to collect at once or to wait until a
// loot reveal has ended.
void TownHallPlayerEvents::OnPlayerLevelUp(std::string_view, Object*, const std::any&) {
  if (rewards) rewards->OnPlayerLevelUp();
}

void TownHallPlayerEvents::OnFeatureUnlocked(std::string_view, Object*, const std::any&) {
  if (featureUnlocked) featureUnlocked();
}

}  // namespace Orrindel::Client
