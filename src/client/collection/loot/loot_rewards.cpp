/*
 * Takes rewards one at a time from the front of a queue, shows each in a new card reveal and
 * grants it to the player. SpawnNextReward starts the sequence, and OnAnimationComplete carries it
 * on until the queue is empty and the promise resolves. Cards are set up before the grant because
 * they show the player's state as it was. Item and skill cards work on a display copy with its own
 * id, so the count can rise on the card apart from the player's real one. GrantRemaining empties
 * the queue without showing anything.
 */
#include "client/collection/loot/loot_rewards.h"

#include "client/collection/cards/card_view_full_base.h"
#include "client/collection/collection_links.h"
#include "client/collection/loot/loot_cards.h"
#include "client/framework/utils/scene_object_utils.h"
#include "common/data/rarity.h"
#include "common/data/skill_definition.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

namespace {

// Keeps the display copy's refresh apart from the real card's: card views redraw only for their own id.
constexpr const char* kDisplayItemIdSuffix = "randomstring";
constexpr uint32_t kDisplaySkillIdOffset = 43243243;  // adds modulo 2^32, as unsigned ids do

// A missing rarity counts as 0.
int SortOrderOf(const std::shared_ptr<Common::Rarity>& rarity) { return rarity ? rarity->SortOrder : 0; }

template <class T>
T* SpawnCard(const std::shared_ptr<const Platform::Template>& source, CardRevealAnimation& reveal) {
  // Without a template there is no card to fill, but callers go on and still grant the reward.
  if (!source) return nullptr;
  return &SceneObjectUtils::SpawnPrefabAs<T>(*source, &reveal.CardContainer());
}

}  // namespace

::Orrindel::Promise<void> LootRewards::Init(const LootList& results, Platform::Handle<Platform::Animator> chest,
                                            ShowAction didShowReward, const std::shared_ptr<Common::Player>& receiver) {
  promise = {};
  chestAnimator = std::move(chest);
  rewards.assign(results.begin(), results.end());
  didShowRewardCallback = std::move(didShowReward);
  player = receiver;
  return promise;
}

// Asked anew for each reward, because the player's record may be replaced between two cards.
// Granting to a newly fetched record would count the loot twice.
std::shared_ptr<Common::Player> LootRewards::Receiver() const {
  auto receiver = player.lock();
  if (!receiver || receiver != CollectionLinks::Player()) return nullptr;
  return receiver;
}

void LootRewards::SpawnNextReward() {
  ++currentRewardNumber;
  Platform::Node* parent = container ? container.Get() : &GetNode();
  auto& reveal = SceneObjectUtils::SpawnPrefab<CardRevealAnimation>(RevealTemplate, parent);
  currentAnimation = Platform::HandleOf(&reveal);
  if (rewards.empty()) return;
  auto loot = rewards.front();
  // Taken off the queue before it is revealed, so a later GrantRemaining can't grant it a second
  // time.
  rewards.pop_front();
  if (loot) Reveal(*loot, reveal);
  // The first card leaves the chest still; it bounces from the second one on.
  if (chestAnimator && currentRewardNumber >= 2) chestAnimator->SetTrigger("bounce");
  if (didShowRewardCallback && loot) didShowRewardCallback(*loot);
}

void LootRewards::Reveal(const Common::LootResult& loot, CardRevealAnimation& reveal) {
  auto receiver = Receiver();
  switch (loot.Type) {
    // Items and skills return here because they grant the loot themselves, between two refresh
    // events. The other kinds fall through to the shared grant below.
    case Common::LootType::Item: RevealItem(loot, reveal); return;
    case Common::LootType::Skill: RevealSkill(loot, reveal); return;
    case Common::LootType::ItemPattern:
      if (auto* card = SpawnCard<ItemPatternLootCard>(patternPrefab, reveal)) card->Init(loot.ItemPattern);
      reveal.SetRarity(PatternRarity);
      break;
    case Common::LootType::Resource:
      if (auto* card = SpawnCard<ResourceLootCard>(resourcePrefab, reveal)) card->Init(loot);
      reveal.SetRarity(0);
      break;
    case Common::LootType::Experience:
      // The card reads the player's experience for its starting point, so it has to be set up
      // before GrantLoot raises it.
      if (auto* card = SpawnCard<ExperienceLootCard>(experiencePrefab, reveal)) card->Init(loot);
      break;
    default: return;  // a kind this client does not know: an empty reveal, nothing granted
  }
  if (receiver) receiver->GrantLoot(loot);
}

void LootRewards::RevealItem(const Common::LootResult& loot, CardRevealAnimation& reveal) {
  auto& bus = Common::GlobalEventManager::Instance();
  auto receiver = Receiver();
  const auto& item = loot.Item;
  if (!item) return;
  // Read before anything is changed: for an item the player does not own, `copy` below is the
  // loot's own item, and its quantity is set to 0.
  int quantityToShow = item->Quantity();
  auto definition = item->Definition();
  auto owned = receiver && definition ? receiver->ItemFromDefinition(*definition) : nullptr;
  std::shared_ptr<Common::Item> copy;
  if (owned) {
    // A clone at the same level lets the card's count change without touching the player's item.
    copy = owned->GetCloneAtLevel(owned->Level);
    copy->Id = owned->Id.value_or("") + kDisplayItemIdSuffix;
  } else {
    copy = item;
    copy->SetQuantity(0);
  }
  if (auto* card = SpawnCard<ItemLootCard>(itemPrefab, reveal)) card->Init(copy, quantityToShow);
  // The card was spawned with the old count and the event makes it redraw with the new one. A
  // clone holding 5 with 3 won goes from 5 to 8; a new item goes from 0 to 3, which also gives the
  // loot back its full quantity before it is granted.
  copy->SetQuantity(quantityToShow + copy->Quantity());
  bus.SendEvent(CardViewFullBase::ItemUpdatedEvent, this, copy);
  reveal.SetRarity(SortOrderOf(item->Rarity()));
  if (!receiver) return;
  receiver->GrantLoot(loot);
  if (definition) {
    // Looked up again after the grant, since a new item was not there before. This event refreshes
    // the views of the real item, which the copy's event does not reach.
    if (auto real = receiver->ItemFromDefinition(*definition))
      bus.SendEvent(CardViewFullBase::ItemUpdatedEvent, this, real);
  }
}

void LootRewards::RevealSkill(const Common::LootResult& loot, CardRevealAnimation& reveal) {
  auto& bus = Common::GlobalEventManager::Instance();
  auto receiver = Receiver();
  const auto& skill = loot.Skill;
  if (!skill) return;
  // Saved first for the same reason as in RevealItem: a skill new to the player is shown through
  // the loot's own object, which is set to 0 for the start of the count.
  int quantityToShow = skill->Quantity();
  auto definition = skill->Skill();
  auto owned = receiver && definition ? receiver->SkillFromDefinition(*definition) : nullptr;
  std::shared_ptr<Common::SkillInstance> copy;
  if (owned) {
    copy = owned->GetCloneAtLevel(owned->Level);
    // The shifted id keeps the copy's refresh from redrawing views of the owned skill.
    copy->Id = owned->Id + kDisplaySkillIdOffset;
  } else {
    copy = skill;
    copy->SetQuantity(0);
  }
  if (auto* card = SpawnCard<SkillRewardCard>(skillPrefab, reveal)) card->Init(copy, quantityToShow);
  // Has to come before GrantLoot, or a new skill would be granted with a quantity of 0.
  copy->SetQuantity(quantityToShow + copy->Quantity());
  bus.SendEvent(CardViewFullBase::SkillUpdatedEvent, this, copy);
  reveal.SetRarity(SortOrderOf(skill->Rarity()));
  if (!receiver) return;
  receiver->GrantLoot(loot);
  if (definition) {
    if (auto real = receiver->SkillFromDefinition(*definition))
      bus.SendEvent(CardViewFullBase::SkillUpdatedEvent, this, real);
  }
}

// The finished reveal is destroyed and its handle cleared before the next one spawns, so there is
// one current reveal at a time. The promise resolves only after the last card's animation, not
// when that card appears.
void LootRewards::OnAnimationComplete() {
  if (auto* shown = currentAnimation.Get()) shown->GetNode().Destroy();
  currentAnimation = {};
  if (!rewards.empty())
    SpawnNextReward();
  else
    promise.Resolve();
}

// The receiver is looked up once for the whole run. The queue is emptied even when there is none,
// so those rewards are dropped here without a grant and a second call does nothing.
void LootRewards::GrantRemaining() {
  auto receiver = Receiver();
  while (!rewards.empty()) {
    auto loot = rewards.front();
    rewards.pop_front();
    if (receiver && loot) receiver->GrantLoot(*loot);
  }
}

}  // namespace Orrindel::Client
