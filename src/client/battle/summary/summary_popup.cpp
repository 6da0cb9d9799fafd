/*
 * Runs the end-of-battle screen from one stored result. InitPVE and InitPVP pick the victory or
 * defeat animation, update the player and set up the emotes; a campaign battle then shows its rows
 * at once, while an arena battle waits in a routine for the animation. Rows switch themselves on
 * first and call ShowPanel after, because the panel is sized by what is visible. The close control
 * appears through completion callbacks, and Close resolves the promise that both Init methods
 * return. ShowQuestRewards and Close share questRewardsHandled, so that the quest's rewards are
 * handed over by just one of them.
 */
#include "client/battle/summary/summary_popup.h"

#include <algorithm>

#include "base/log.h"
#include "client/battle/summary/pvp_reward_progress_widget.h"
#include "client/battle/summary/ranking_result_widget.h"
#include "client/framework/ui/ui_popup.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/utils/text_utils.h"
#include "client/framework/widgets/widget_seams.h"
#include "common/data/chest_definition.h"
#include "common/data/emote_definition.h"
#include "common/data/quest_definition.h"
#include "common/data/tuning.h"
#include "common/data/vendor_product.h"
#include "common/foundation/global_event_manager.h"
#include "common/simulation/character_enums.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Client {

namespace {

// Null when the hook is not set or there is no player, so callers test the result before they use
// it.
std::shared_ptr<Common::Player> Player() {
  return SummaryHooks::CurrentPlayer ? SummaryHooks::CurrentPlayer() : nullptr;
}

// Where the panel ends, below the screen's middle, when the rewards row stays empty: under the trophy count,
// or under the prize chest's progress.
constexpr double kBottomUnderRank = -90;
constexpr double kBottomUnderProgress = -200;

}  // namespace

void SummaryPopup::OnCreated() {
  // The close control starts hidden in the template, so that its button is first set up when it shows. The
  // emote tray comes with the first Init: a template checked without a running game spawns nothing.
}

void SummaryPopup::OnEnabled() {
  // Ahead of the overlay's own close on a join, so that Close knows why it runs.
  Common::GlobalEventManager::Instance().AddListener(UIPopup::JoinDungeonEvent, Platform::HandleOf(this),
                                                     &SummaryPopup::OnJoinDungeon);
  UIOverlay::OnEnabled();
}

void SummaryPopup::OnDisabled() {
  Common::GlobalEventManager::Instance().RemoveListener(UIPopup::JoinDungeonEvent, Platform::HandleOf(this),
                                                        &SummaryPopup::OnJoinDungeon);
  UIOverlay::OnDisabled();
}

// Only notes the reason. Close reads it to decide whether the promise resolves.
void SummaryPopup::OnJoinDungeon(std::string_view, Object*, const std::any&) { closingForJoin = true; }

// Runs before SetupEmotes in both Init methods: the hook changes the recently-won period, whose
// remaining time SetupEmotes then reads.
void SummaryPopup::Present(bool won) {
  if (SummaryHooks::SetRecentlyWon) SummaryHooks::SetRecentlyWon(won);
  if (animator) animator->SetTrigger(won ? "victory" : "defeat");
}

Promise<> SummaryPopup::InitPVE(const SummaryResult& given) {
  result = given;
  bool won = result.WinningFaction == static_cast<int>(Common::CharacterFaction::Attacker);
  Present(won);
  if (result.Ranking)
    if (auto player = Player()) player->SetTrophies(result.Ranking->NewRank);
  SetupEmotes(won);
  ShowRanking();
  // The loot reveal may run this callback much later, so it holds a handle and tests it in case
  // the screen has gone by then.
  auto self = Platform::HandleOf(this);
  ShowQuestRewards([self] {
    if (self) self->ShowClose();
  });
  return promise;
}

// Call it once for a battle: trophies are set to a new total, but gold is added to what the player
// has, so a second call would add the gold again.
Promise<> SummaryPopup::InitPVP(const SummaryResult& given, int playerFaction) {
  result = given;
  bool won = result.WinningFaction == playerFaction;
  Present(won);
  SetupEmotes(won);
  if (auto player = Player()) {
    if (result.Ranking) player->SetTrophies(result.Ranking->NewRank);
    player->AdjustResourceQuantity("gold", result.VictoryGold);
  }
  StartRoutine(ArenaChain());
  return promise;
}

// Reveals the arena rows in order once the animation has played: trophies and prize, battle
// reward, gold, quest rewards. The player's trophies and gold were already changed in InitPVP, so
// closing early does not lose them.
Platform::Routine SummaryPopup::ArenaChain() {
  try {
    co_await Platform::NextFrame();  // the trigger takes effect
    if (animator) {
      // Named, not a temporary of the awaited expression: this compiler destroys such a temporary's captures
      // twice, which released the animator's handle once too often.
      std::function<bool()> played = [a = animator] { return !a || a->NormalizedTime() >= 1; };
      // A normalized time of 1 is the end of the clip. The wait also ends if the animator is gone,
      // or the rows would never show.
      co_await Platform::WaitUntil(std::move(played));
    }
    ShowRanking();
    if (result.BattleReward && battleRewardGO) {
      if (battleRewardIcon) battleRewardIcon->Picture = WidgetSeams::FindSprite(result.BattleReward->Icon);
      if (battleRewardLabel) battleRewardLabel->SetText(result.BattleReward->Name);
      battleRewardGO->SetActive(true);
      ShowPanel();
    }
    if (result.VictoryGold > 0 && victoryGoldGO) {
      if (victoryGoldLabel) victoryGoldLabel->SetText(NumberExtensions::ToUIString(result.VictoryGold) + " GOLD");
      victoryGoldGO->SetActive(true);
      ShowPanel();
    }
    // No callback here: in an arena battle the close control comes from ShowRanking, either at
    // once or when its widgets finish.
    ShowQuestRewards({});
  } catch (const std::exception& error) {
    Log::Error("The arena summary failed: {}", error.what());
  }
}

void SummaryPopup::SetupEmotes(bool won) {
  // Spawned once and reused by later calls. Without an anchor or a prefab there is no tray, and
  // the set-up hook below is skipped.
  if (!emoteTray && emoteAnchor && emoteTrayPrefab)
    emoteTray = Platform::HandleOf(&SceneObjectUtils::SpawnPrefab(*emoteTrayPrefab, emoteAnchor.Get()));
  SummaryHooks::EmoteList social, victory;
  auto tuning = Common::Tuning::Current();
  if (tuning && tuning->Emotes) {
    for (const auto& [id, emote] : *tuning->Emotes) {
      if (emote->Group == Common::EmoteGroup::Social) social.push_back(emote);
      if (won && emote->Group == Common::EmoteGroup::Victory) victory.push_back(emote);
    }
  }
  // Equal sort orders keep the order in which the tuning table lists them, since the sort is
  // stable: 2, 1, 2 becomes 1, 2, 2 with the two 2s as they were.
  auto bySortOrder = [](const auto& a, const auto& b) { return a->SortOrder < b->SortOrder; };
  std::stable_sort(social.begin(), social.end(), bySortOrder);
  std::stable_sort(victory.begin(), victory.end(), bySortOrder);
  double seconds = SummaryHooks::RecentlyWonTimeLeft ? SummaryHooks::RecentlyWonTimeLeft() : 0;
  if (emoteTray && SummaryHooks::SetupEmoteTray) SummaryHooks::SetupEmoteTray(*emoteTray, social, victory, seconds);
}

// Chains the two widgets by callbacks: the trophy count ends and starts the prize animation, whose
// own callback shows the close control. With no prize widget the end of the count shows it
// directly, and with no trophy change it shows at once.
void SummaryPopup::ShowRanking() {
  auto self = Platform::HandleOf(this);
  if (result.PrizeAfter && result.PrizeAfter->IsGranted) {
    auto& widget = SceneObjectUtils::SpawnPrefab<PVPRewardProgressWidget>(RewardProgressTemplate, &GetNode());
    // Stored before ShowPanel, because FitPanel reads it to choose how far down the panel reaches.
    rewardWidget = Platform::HandleOf(&widget);
    ShowPanel();
    // Without the state from the room's entry, the progress starts from none.
    widget.Init(result.PrizeBefore.value_or(SummaryPrize{}), *result.PrizeAfter, [self] {
      if (self) self->ShowClose();
    });
  }
  if (!result.Ranking) return ShowClose();
  auto& rank = SceneObjectUtils::SpawnPrefab<RankingResultWidget>(RankWidgetTemplate, &GetNode());
  ShowPanel();
  rank.Init(*result.Ranking, [self] {
    if (!self) return;
    if (self->rewardWidget)
      self->rewardWidget->StartAnimation();
    else
      self->ShowClose();
  });
}

// Hands over the quest's loot and resources, then runs onComplete. With loot, the resources and
// the callback wait until the reveal closes; without a reveal hook or without loot, all of it
// happens before this returns. Resources that come without a quest are not applied.
void SummaryPopup::ShowQuestRewards(const std::function<void()>& onComplete) {
  const auto& reward = result.QuestReward;
  auto player = Player();
  // Set before anything is handed over, so that a Close while the reveal is open does not grant
  // the same loot again.
  questRewardsHandled = true;
  // Holds copies of the resources and the player, not the reference into result, because the
  // reveal may call it after this screen is gone.
  auto applyResources = [resources = reward ? reward->Resources : std::nullopt, player] {
    if (resources && player) player->UpdateResources(*resources);
  };
  if (reward && reward->Quest && !reward->LootResults.empty()) {
    std::shared_ptr<Common::ChestVisualSet> visualSet;
    if (auto product = reward->Quest->VendorProduct()) {
      if (auto table = product->ChestTableForArena(player ? player->Arena() : 0)) visualSet = table->VisualSet();
      if (visualSet && questRewardIcon) questRewardIcon->Picture = WidgetSeams::FindSprite(visualSet->IconOpen);
      if (questRewardLabel) questRewardLabel->SetText(product->Name);
      if (questRewardGO) questRewardGO->SetActive(true);
      ShowPanel();
    }
    auto done = [applyResources, onComplete] {
      applyResources();
      if (onComplete) onComplete();
    };
    if (SummaryHooks::OpenRewardsPopup) {
      SummaryHooks::OpenRewardsPopup(UIUtils::GetFormattedVarnString(&reward->Quest->Name), visualSet,
                                     reward->LootResults, done);
    } else {
      // The reveal grants the loot itself, so it is granted here only when there is no reveal.
      if (player) player->GrantLoot(reward->LootResults);
      done();
    }
    return;
  }
  if (reward && reward->Quest) applyResources();
  if (onComplete) onComplete();
}

// May be called more than once, as in a campaign battle where both the ranking and the quest
// rewards end here. IsComplete reports true from then on.
void SummaryPopup::ShowClose() {
  if (closeButton) closeButton->SetActive(true);
}

void SummaryPopup::ShowPanel() {
  if (!panel) return;
  panel->SetActive(true);
  FitPanel();
}

// The panel keeps its top under the ribbon and reaches down only as far as its rows; the close control follows
// its bottom edge.
void SummaryPopup::FitPanel() {
  auto* rect = panel->Find<Platform::UiRect>();
  auto* close = closeButton ? closeButton->Find<Platform::UiRect>() : nullptr;
  if (!rect || !close) return;
  // Read only the first time, while the rectangles still hold the template's values. Later calls
  // would read back the shortened panel and shift the close control from the wrong place.
  if (!fullLayout) fullLayout = Layout{rect->Offset.Y, rect->Size.Y, close->Offset.Y};
  double top = fullLayout->PanelCentre + fullLayout->PanelHeight / 2;
  double fullBottom = top - fullLayout->PanelHeight;
  auto shown = [](const Platform::Handle<Platform::Node>& node) { return node && node->ActiveSelf(); };
  bool rewardsRow = shown(battleRewardGO) || shown(questRewardGO) || shown(victoryGoldGO);
  // With a centre of 0, a height of 600 and the close control at -340, the top is 300 and the full
  // bottom -300. The trophy count alone ends at -90, so the panel becomes 390 high around 105 and
  // the close control moves up 210 to -130. The maximum keeps the panel from reaching below the
  // template's bottom.
  double bottom =
      rewardsRow ? fullBottom : std::max(fullBottom, rewardWidget ? kBottomUnderProgress : kBottomUnderRank);
  rect->Size.Y = top - bottom;
  rect->Offset.Y = (top + bottom) / 2;
  rect->Apply();
  close->Offset.Y = fullLayout->CloseTop + (bottom - fullBottom);
  close->Apply();
}

void SummaryPopup::Close() {
  // Closed before the rewards were handed over: the player still gets them, once and without the reveal.
  if (!questRewardsHandled && result.QuestReward && result.QuestReward->Quest) {
    questRewardsHandled = true;
    if (auto player = Player()) {
      if (!result.QuestReward->LootResults.empty()) player->GrantLoot(result.QuestReward->LootResults);
      if (result.QuestReward->Resources) player->UpdateResources(*result.QuestReward->Resources);
    }
  }
  bool returnToTown = !closingForJoin;
  UIOverlay::Close();
  // Last, once the overlay has closed, since whoever waits on the promise moves on from here.
  if (returnToTown) promise.Resolve();
}

}  // namespace Orrindel::Client
