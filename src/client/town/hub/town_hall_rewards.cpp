/*
 * Fetches the rewards the player is owed and shows each as a dialog, a loot reveal and a level-up
 * splash. On arrival, HandlePostLoad and OnJoined form a loop that joins again after each reward,
 * until a reply carries none and the notices appear instead. A level gained in town goes through
 * CollectOldestReward, held back while a reveal is showing. Replies and popups can outlast the
 * town, so the callbacks hold weak pointers, and the object must be owned by a shared_ptr.
 */
#include "client/town/hub/town_hall_rewards.h"

#include <utility>

#include "base/error_text.h"
#include "base/log.h"
#include "client/collection/level_up/level_up_splash.h"
#include "client/collection/loot/rewards_popup.h"
#include "client/framework/ui/ui_manager.h"
#include "client/net/session_records.h"
#include "client/net/store_records.h"
#include "client/town/hub/reward_dialog_opener.h"
#include "client/town/town_session.h"
#include "common/data/chest_definition.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"
#include "common/simulation/actions/character_message_actions.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"

namespace Orrindel::Client {

namespace {
// A pending reward is there when the record is, with a reward list, even an empty one.
std::optional<CollectRewardResponse> PendingReward(const JoinTownHallResponse& reply) {
  if (!reply.OldestReward || reply.OldestReward->IsNull()) return std::nullopt;
  auto reward = FromJson<CollectRewardResponse>(*reply.OldestReward);
  if (!reward.Rewards) return std::nullopt;
  return reward;
}
}  // namespace

TownHallRewards::TownHallRewards(Object& ownerObject) : owner(ownerObject) {}

void TownHallRewards::HandlePostLoad() {
  // The reply may arrive after the town is gone. Its numbers belong to the session's player and
  // are applied even then, while the reward, the notices and the joined event are dropped.
  std::weak_ptr<TownHallRewards> weak = weak_from_this();
  TownSession::Current().JoinTownHall([weak](const JoinTownHallResponse& reply) {
    if (auto self = weak.lock())
      self->OnJoined(reply);
    else
      ApplyJoinNumbers(reply);
  });
}

void TownHallRewards::OnJoined(const JoinTownHallResponse& reply) {
  // Holds the object until the end of the call, in case a callback or an event listener lets go of
  // the last other owner.
  auto keepAlive = shared_from_this();
  if (auto reward = PendingReward(reply)) {
    std::weak_ptr<TownHallRewards> weak = weak_from_this();
    // With two rewards pending there are three joins: the first two replies each show a reward,
    // and the third, with none, brings the notices.
    HandleLevelUpReward(*reward, [weak] {
      if (auto self = weak.lock()) {
        self->PostLevelUp();
        self->HandlePostLoad();
      }
    });
  } else {
    ShowNotices(reply);
  }
  // Done with or without a reward, and before the event, so its listeners find the player's
  // numbers already updated.
  ApplyJoinNumbers(reply);
  Common::GlobalEventManager::Instance().SendEvent(JoinedTownHallEvent, &owner, std::any(reply));
}

void TownHallRewards::ShowNotices(const JoinTownHallResponse& reply) {
  TownSession& session = TownSession::Current();
  // The steps run one after another, and a failure in one skips those after it and ends in the
  // log.
  session.ShowPendingMaintenanceAlertIfActive(reply.Maintenance)
      .Then([](bool) { return TownSession::Current().TryShowGuildTip(); })
      .Then([] { TownSession::Current().TryShowRateDialog(); })
      .Catch([](std::exception_ptr error) { Log::Error("The town's notices failed: {}", ErrorText(error)); });
}

void TownHallRewards::ApplyJoinNumbers(const JoinTownHallResponse& reply) {
  auto player = TownSession::Current().Player();
  if (!player) return;
  if (player->Level() != reply.Level) player->SetLevel(reply.Level);
  if (player->Experience() != reply.Experience) player->SetExperience(reply.Experience);
  if (player->ArenaByTrophies() != reply.Arena) player->SetArena(reply.Arena);
  if (player->Trophies() != reply.Trophies) player->SetTrophies(reply.Trophies);
}

// `then` keeps the chain going and must survive every path: it is called at once without a chest
// or a UI, called after the dialog when the list is empty, and otherwise handed to the reveal. A
// path that dropped it would end the join loop.
void TownHallRewards::HandleLevelUpReward(const CollectRewardResponse& reward, const std::function<void()>& then) {
  auto chest = reward.Chest();
  auto* ui = UIManager::Instance();
  // A reward without a known chest is neither shown nor applied.
  if (!chest || !ui) {
    if (then) then();
    return;
  }
  // Copied out of `reward`, since the reply need not live until the player confirms the dialog.
  auto visualSet = chest->VisualSet();
  auto rewards = reward.Rewards.value_or(RewardsPopup::LootList{});
  std::string name = chest->Name;
  OpenRewardDialog(reward.Title, visualSet ? visualSet->IconOpen : std::string(), [name, visualSet, rewards, then] {
    // The reveal needs a card to show: with none, the chain goes on without it.
    auto* manager = UIManager::Instance();
    if (rewards.empty() || !manager) {
      if (then) then();
      return;
    }
    manager->SpawnPopup<RewardsPopup>(RewardsPopup::Template).Init(name, visualSet, rewards, then);
  });
}

void TownHallRewards::PostLevelUp() {
  // The steps do not depend on each other: a missing character or dungeon costs only the message,
  // and a missing UI only the splash.
  TownSession& session = TownSession::Current();
  if (auto character = session.LocalCharacter())
    if (auto dungeon = character->GetDungeon())
      dungeon->ExecuteAction(std::make_shared<Common::CharacterMessage>(character, std::string(LevelUpMessage)));
  auto player = session.Player();
  // The splash counts up from the previous level, which level 1 does not have.
  if (auto* ui = UIManager::Instance(); ui && player && player->Level() > 1)
    ui->SpawnOverlay<LevelUpSplash>(LevelUpSplash::Template).Init(player->Level(), {});
  session.UpdateVendorDeals(true);
}

void TownHallRewards::OnPlayerLevelUp() {
  if (!RevealShowing()) {
    CollectOldestReward();
    return;
  }
  ++deferredLevelUps;
  AnswerDeferredLevelUps();
}

bool TownHallRewards::RevealShowing() {
  auto* ui = UIManager::Instance();
  if (!ui) return false;
  // Searching the UI tree instead of keeping a flag also finds reveals that other code opened.
  for (auto* reveal : ui->GetNode().FindAllDown<RewardsPopup>())
    if (reveal->IsLive() && !reveal->IsFinished()) return true;
  return false;
}

// Looks again every tenth of a second while a reveal shows, then collects once for each level-up held back.
void TownHallRewards::AnswerDeferredLevelUps() {
  // One wait at a time. A level-up that comes meanwhile only raises the count, which is read when
  // the wait ends.
  if (waitingForReveals) return;
  if (!RevealShowing()) {
    // The count is zeroed before the loop, so a level-up reported during a collect starts a fresh
    // count. Three level-ups held during one reveal give three collects.
    for (int held = std::exchange(deferredLevelUps, 0); held > 0; --held) CollectOldestReward();
    return;
  }
  waitingForReveals = true;
  std::weak_ptr<TownHallRewards> weak = weak_from_this();
  TownSession::Current()
      .WaitFor(0.1)
      .Then([weak] {
        if (auto self = weak.lock()) {
          // Cleared before looking again, or the check at the top would return and the held
          // level-ups would stay uncollected.
          self->waitingForReveals = false;
          self->AnswerDeferredLevelUps();
        }
      })
      .Catch([](std::exception_ptr error) { Log::Error("Waiting for a loot reveal failed: {}", ErrorText(error)); });
}

void TownHallRewards::CollectOldestReward() {
  std::weak_ptr<TownHallRewards> weak = weak_from_this();
  TownSession::Current().CollectOldestReward([weak](const CollectRewardResponse& reply) {
    auto self = weak.lock();
    if (!self) return;
    // No reward list means no dialog or reveal, but the level-up itself is still announced. Unlike
    // the join loop, this path does not ask again, so one call handles one reward.
    if (!reply.Rewards) {
      self->PostLevelUp();
      return;
    }
    self->HandleLevelUpReward(reply, [weak] {
      if (auto again = weak.lock()) again->PostLevelUp();
    });
  });
}

}  // namespace Orrindel::Client
