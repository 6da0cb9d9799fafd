// The map's opening, its scrolling and the arena details.
#include "client/arena/pvp_world_map_ui.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "client/arena/arena_links.h"
#include "client/arena/pvp_map_arena_details.h"
#include "client/arena/pvp_map_quest_entry.h"
#include "client/framework/config/device_utils.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/net/server_request_manager.h"
#include "client/town/quests/quest_instance.h"
#include "common/data/arena_definition.h"
#include "common/data/dungeon_definition.h"
#include "common/data/emote_definition.h"
#include "common/data/map_area.h"
#include "common/data/quest_definition.h"
#include "common/data/tuning.h"
#include "common/foundation/math_utils.h"
#include "common/player/player.h"
#include "common/simulation/actions/character_message_actions.h"
#include "common/simulation/character.h"
#include "platform/app/application.h"
#include "platform/scene/clock.h"

namespace Orrindel::Client {

namespace {

// Eases in and out: a quarter of the time gives 0.0625 * 2.5, about 0.16 of the way, and half
// gives 0.5. The clamp holds a late frame at the end instead of letting it overshoot.
double SmoothStep(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

}  // namespace

void PVPWorldMapUI::OnCreated() {
  UIScreen::OnCreated();
  if (uiLayer && DeviceUtils::IsIPhoneX())
    if (auto* rect = uiLayer->Find<Platform::UiRect>()) DeviceUtils::Nudge(*rect, 20, 0, -20, 0);
}

void PVPWorldMapUI::OnFirstFrame() {
  UIScreen::OnFirstFrame();
  ArenaLinks::TutorialEvent("tutorial_map_open", this);
  // Comes before Init, whose scroll starts from wherever the map stands: the left end, with the
  // height kept.
  if (scrollView) scrollView->SetNormalizedPosition({0, scrollView->NormalizedPosition().Y});
  Init();
  if (soloModeGO) soloModeGO->SetActive(ArenaLinks::IsDevelopmentBuild && ArenaLinks::IsDevelopmentBuild());
  ArenaLinks::TutorialEvent("tutorial_map_loaded", this);
  StartRoutine(MapEmote());
}

void PVPWorldMapUI::SetHorizontalScrolling(bool on) {
  if (scrollView) scrollView->Horizontal = on;
}

// The level of the arena GetArena chooses, which a campaign fight can put below the player's own;
// 0 when there is none.
int PVPWorldMapUI::FightLevel() const {
  auto arena = GetArena();
  return arena ? arena->Level() : 0;
}

PVPMapAreaEntry* PVPWorldMapUI::AreaOf(int arena) const {
  auto found = AreasByArena.find(arena);
  return found == AreasByArena.end() ? nullptr : found->second.Get();
}

PVPMapArenaDetailsPopup* PVPWorldMapUI::DetailsPopup() const { return detailsPopup.Get(); }

void PVPWorldMapUI::Init() {
  // StepOpening waits for a certain arena to be centred, and a player dragging the map could hold
  // it up. It turns scrolling on when it is done.
  SetHorizontalScrolling(false);
  // Read before the areas are gone through, because MarkCampaignFight and FightLevel both go by
  // it.
  campaignQuest = ArenaLinks::CampaignQuest ? ArenaLinks::CampaignQuest() : nullptr;
  AreasByArena.clear();
  for (auto& handle : areaEntries) {
    if (!handle) continue;
    PVPMapAreaEntry& entry = *handle;
    entry.Init();
    // A blank entry (its area is not in the tuning) would claim arena 0 from the real one.
    if (entry.HasMapArea) AreasByArena[entry.Arena] = handle;
    MarkCampaignFight(entry);
  }

  // Handed to the scroll as its callback, so the quest entries come up once the map is at rest, or
  // at once if there is no area to scroll to.
  auto questList = [self = Platform::HandleOf(this)] {
    if (self) self->StartRoutine(self->QuestList());
  };
  // A reference to the value kept for the run, so the assignment below also records it. The first
  // opening rolls to the fight arena at half a second per arena, 2 seconds for arena 4. Later ones
  // jump to the arena of last time, and StepOpening scrolls on from there if the fight arena has
  // changed.
  int& last = LastArenaOfRun();
  bool first = last == -1;
  if (first) last = FightLevel();
  if (PVPMapAreaEntry* target = AreaOf(last)) {
    ScrollToMapArea(*target, 0, first ? last * ScrollSecondsPerArena : 0, questList);
  } else {
    Log::Warning("The arena map has no area for arena {}", last);
    questList();
  }
}

// Called for the areas in turn, but only the one at the fight level gets past the tests. Besides
// the picture on the map it sets bossDef or specialBot, by which EnterBattle decides whether to
// show its popup.
void PVPWorldMapUI::MarkCampaignFight(PVPMapAreaEntry& entry) {
  if (!campaignQuest) return;
  auto definition = campaignQuest->Definition();
  if (!definition || definition->IsHidden() || !HasToFightBotOrBoss() || !entry.ArenaDef) return;
  if (FightLevel() != entry.Arena) return;
  const std::string objective = definition->ObjectiveId.value_or("");
  if (objective == "qo_defeat_boss") {
    auto dungeon = definition->Dungeon();
    bossDef = dungeon ? dungeon->MainMonster() : nullptr;
    entry.ShowBoss(bossDef);
  } else if (objective == "qo_defeat_bot") {
    auto* server = ArenaLinks::Requests();
    if (!server || !definition->ExtraParam) return;
    auto self = Platform::HandleOf(this);
    auto area = Platform::HandleOf(&entry);
    // Until this reply comes specialBot is empty and EnterBattle uses the simulated search. The
    // bot is kept even if its area has gone, since the fight needs it without the picture.
    server->GetSpecialBot(*definition->ExtraParam, [self, area](const std::shared_ptr<Common::Player>& bot) {
      if (!self || !bot) return;  // the preview is of no use once the map has gone
      self->specialBot = bot;
      if (area) area->ShowSpecialBot(*bot);
    });
  }
}

// A minimum the quest does not give counts as met: with 400 trophies asked and no level, 400 are
// enough and 399 are not. Hidden quests count too, so MarkCampaignFight and QuestList test for
// those themselves.
bool PVPWorldMapUI::HasToFightBotOrBoss() const {
  if (!campaignQuest) return false;
  auto definition = campaignQuest->Definition();
  auto player = ArenaLinks::Player();
  if (!definition || !player) return false;
  if (definition->PlayerTrophies() && player->Trophies() < definition->PlayerTrophies()->Min) return false;
  if (!definition->PlayerLevel()) return true;
  return player->Level() >= definition->PlayerLevel()->Min;
}

// The arena of the next fight: "0" for the first bot quest, else the one for the campaign fight's
// trophy minimum if the player has reached it, else the player's own. A player in arena 5 with a
// quest set in arena 3 is thus sent to 3.
std::shared_ptr<Common::ArenaDefinition> PVPWorldMapUI::GetArena() const {
  auto player = ArenaLinks::Player();
  if (HasToFightBotOrBoss()) {
    auto tuning = Common::Tuning::Current();
    // No null test is needed on campaignQuest, as HasToFightBotOrBoss is false without one.
    if (campaignQuest->DefinitionId() == FirstBotQuestId && tuning->ArenaDefinitions)
      if (const auto* first = tuning->ArenaDefinitions->Find("0")) return *first;
    auto definition = campaignQuest->Definition();
    if (definition && definition->PlayerTrophies()) {
      auto arena = Common::ArenaDefinition::GetArenaForTrophies(definition->PlayerTrophies()->Min);
      if (arena && player && player->Arena() >= arena->Level()) return arena;
    }
  }
  return player ? player->ArenaDefinition() : nullptr;
}

PVPMapAreaEntry* PVPWorldMapUI::CenteredEntry() {
  size_t n = areaEntries.size();
  if (n == 0) return nullptr;
  size_t index = 0;
  if (n >= 2 && scrollView) {
    // Relies on areaEntries running from left to right at even distances: with 5 areas, a position
    // of 0.6 gives 2.4 and so index 2.
    double at = std::nearbyint(scrollView->NormalizedPosition().X * static_cast<double>(n - 1));
    // A position outside 0 to 1 must be clamped before the cast, since a negative double has no
    // defined size_t value.
    index = static_cast<size_t>(std::clamp(at, 0.0, static_cast<double>(n - 1)));
  }
  return areaEntries[index].Get();
}

void PVPWorldMapUI::OnFrame() {
  UIScreen::OnFrame();
  if (PVPMapAreaEntry* centred = CenteredEntry()) StepOpening(*centred);
  // Comes before the poll, so the frame that handles a cancel sends no new request.
  if (cancelBattleRequested) {
    if (searchingOverlay) searchingOverlay->GetNode().SetActive(false);
    if (enterBattleButton) enterBattleButton->GetNode().SetActive(true);
    cancelBattleRequested = false;
    waiting = false;
  } else if (waiting && GetClock().Time() > waitingTime + PollIntervalSeconds) {
    QueuePVPMatch();
  }
}

// Every access has to come through here, because the statics outlive an application and are reset
// only by this comparison. The returned reference lets Init and StepOpening store the new value.
int& PVPWorldMapUI::LastArenaOfRun() {
  auto* app = Platform::Application::Current();
  uint64_t run = app ? app->Number() : 0;
  if (run != lastArenaRun) {
    lastArenaRun = run;
    lastArena = -1;
  }
  return lastArena;
}

// Moves the opening on by at most one state a frame. State 0 waits for Init's scroll to rest on
// the last arena and, if the fight arena differs, scrolls there. State 1 waits for that arena,
// shows the enter button and lets the player scroll. State 2 then remains and enables the button
// only over the fight arena.
void PVPWorldMapUI::StepOpening(PVPMapAreaEntry& centred) {
  int level = FightLevel();
  int& last = LastArenaOfRun();
  switch (initializingState) {
    case 0:
      // Being centred is not enough: the target becomes the nearest area some time before its
      // scroll ends.
      if (centred.Arena != last || isScrolling) return;
      if (level != last)
        if (PVPMapAreaEntry* target = AreaOf(level)) ScrollToMapArea(*target, 0, PromotionScrollSeconds, {});
      initializingState = 1;
      return;
    case 1:
      if (centred.Arena != level || isScrolling) return;
      if (enterBattleButton) enterBattleButton->GetNode().SetActive(true);
      // After a promotion the new arena's details open by themselves, once.
      if (last < level)
        if (PVPMapAreaEntry* target = AreaOf(level)) OnMapAreaClicked(*target);
      // Stored only after the comparison above, which needs the old value: going from 3 to 4 opens
      // the details, falling from 4 to 3 does not.
      last = level;
      initializingState = 2;
      SetHorizontalScrolling(true);
      return;
    default:
      if (enterBattleButton && enterBattleButton->GetNode().ActiveSelf())
        enterBattleButton->SetInteractable(centred.Arena == level);
  }
}

void PVPWorldMapUI::ScrollToMapArea(PVPMapAreaEntry& entry, double offset, double scrollDurationSeconds,
                                    std::function<void()> callback) {
  StartRoutine(Scroll(Platform::HandleOf(&entry), offset, scrollDurationSeconds, std::move(callback)));
}

Platform::Routine PVPWorldMapUI::Scroll(Platform::Handle<PVPMapAreaEntry> entry, double offset, double duration,
                                        std::function<void()> callback) {
  isScrolling = true;
  if (container && scrollView && entry) {
    double startX = container->Offset.X;
    Platform::Vec3 p = scrollView->GetNode().WorldToLocal(entry->GetNode().Position());
    // Moves the container so that the area ends at offset in the view's space. With the container
    // at -200 and the area at 300, the target is -500; an offset of -370 makes it -870.
    double targetX = startX - p.X + offset;
    double startTime = GetClock().Time();
    // A zero duration jumps in one step, which also keeps it out of the division below.
    if (Common::MathUtils::Approximately(duration, 0)) {
      container->Offset.X = targetX;
      container->Apply();
    } else {
      // NaN: the first step always moves.
      double lastX = std::nan("");
      // The container is tested on each pass because it may be destroyed between frames. Within
      // 0.05 of the target counts as arrived.
      while (container && std::abs(container->Offset.X - targetX) > 0.05) {
        double t = (GetClock().Time() - startTime) / duration;
        double x = startX + (targetX - startX) * SmoothStep(t);
        // Once the duration has passed x repeats, which ends the loop even if something else keeps
        // moving the container off its target.
        if (Common::MathUtils::Approximately(x, lastX)) break;
        lastX = x;
        container->Offset.X = x;
        container->Apply();
        co_await Platform::NextFrame();
      }
    }
  }
  // Reached with an empty handle too, so the opening never waits for a scroll that could not run.
  // Cleared before the callback, so that a scroll begun there keeps its own flag.
  isScrolling = false;
  if (callback) callback();
}

// A toggle: while details are open, a click on any area closes them and centres that area;
// otherwise it opens the details of the area clicked.
void PVPWorldMapUI::OnMapAreaClicked(PVPMapAreaEntry& entry) {
  lastPVPMapAreaEntry = Platform::HandleOf(&entry);
  auto showInfoButton = [&](bool show) {
    if (Platform::Button* info = entry.GetInfoButton()) info->GetNode().SetActive(show);
  };
  if (detailsPopup) {
    detailsPopup->GetNode().Destroy();
    if (entry.areaScrim) entry.areaScrim->SetActive(false);
    if (arenaDetailsScrim) arenaDetailsScrim->SetActive(false);
    if (backButton) backButton->GetNode().SetActive(false);
    showInfoButton(true);
    if (uiLayer) uiLayer->SetActive(true);
    if (enterBattleButton) {
      enterBattleButton->SetInteractable(FightLevel() == entry.Arena);
      if (auto* image = enterBattleButton->GetNode().Find<Platform::Image>()) image->Colour = Platform::Color::White();
      enterBattleButton->GetNode().SetActive(true);
    }
    if (clouds) clouds->SetBool("show", true);
    ScrollToMapArea(entry, 0, DetailsScrollSeconds, {});
    SetHorizontalScrolling(true);
    // Emptied by hand, so the next click opens details whether or not the destroyed popup has
    // already gone.
    detailsPopup = {};
    return;
  }
  // Tested before anything is hidden, so an area without an arena definition leaves the controls
  // as they are.
  if (!entry.ArenaDef || !arenaDetailsPrefab || !arenaDetailsContainer) return;
  auto& details =
      SceneObjectUtils::SpawnPrefabAs<PVPMapArenaDetailsPopup>(*arenaDetailsPrefab, arenaDetailsContainer.Get());
  detailsPopup = Platform::HandleOf(&details);
  details.Init(entry.ArenaDef);
  if (arenaDetailsScrim) arenaDetailsScrim->SetActive(true);
  if (entry.areaScrim) entry.areaScrim->SetActive(true);
  if (backButton) backButton->GetNode().SetActive(true);
  showInfoButton(false);
  if (uiLayer) uiLayer->SetActive(false);
  if (enterBattleButton) enterBattleButton->GetNode().SetActive(false);
  if (clouds) clouds->SetBool("show", false);
  ScrollToMapArea(entry, DetailsOffset, DetailsScrollSeconds, {});
  SetHorizontalScrolling(false);
}

void PVPWorldMapUI::closeDetails() {
  // Goes through the toggle, so it closes only while details are open; with none open it would
  // open those of the last area clicked.
  if (lastPVPMapAreaEntry) OnMapAreaClicked(*lastPVPMapAreaEntry);
}

void PVPWorldMapUI::ShowAreaUnlockRequirements(const Common::MapArea& area) {
  if (areaHintLabel) areaHintLabel->SetText(area.UnlockTip);
  if (areaHintLabelAnimator) areaHintLabelAnimator->Play("Pulse", 0);
}

Platform::Routine PVPWorldMapUI::MapEmote() {
  auto character = ArenaLinks::LocalCharacter ? ArenaLinks::LocalCharacter() : nullptr;
  auto tuning = Common::Tuning::Current();
  const auto* emote = tuning && tuning->Emotes ? tuning->Emotes->Find("map") : nullptr;
  if (!character || !emote || !*emote) co_return;
  auto action = std::make_shared<Common::CharacterEmote>(character, *emote);
  while (true) {
    // The dungeon is asked for anew each round, and a round without one is skipped. The same
    // action object serves every repeat.
    if (auto dungeon = character->GetDungeon()) dungeon->ExecuteAction(action);
    co_await Platform::WaitForSeconds(EmoteSeconds);
  }
}

// Brings up one quest at a time, the campaign fight first: spawn sets paused, and the routine
// polls until the row's callback clears it.
Platform::Routine PVPWorldMapUI::QuestList() {
  auto spawn = [this](const std::shared_ptr<QuestInstance>& quest) {
    // Returns before paused is set; otherwise a missing prefab would leave the list waiting for a
    // row that never came.
    if (!questEntryPrefab || !questsContainer) return;
    auto& row = SceneObjectUtils::SpawnPrefabAs<PVPMapQuestEntry>(*questEntryPrefab, questsContainer.Get());
    // Set before the row's Init, so a row that calls back at once is not paused again afterwards.
    paused = true;
    auto self = Platform::HandleOf(this);
    row.Init(quest, [self] {
      if (self) self->UnPause();
    });
  };
  auto campaign = campaignQuest ? campaignQuest->Definition() : nullptr;
  if (HasToFightBotOrBoss() && campaign && !campaign->IsHidden()) {
    spawn(campaignQuest);
    while (paused) co_await Platform::WaitForSeconds(0.5);
  }
  // A copy held by the routine, so changes to the active quests during a pause do not disturb the
  // loop.
  auto quests = ArenaLinks::ActiveQuests ? ArenaLinks::ActiveQuests() : std::vector<std::shared_ptr<QuestInstance>>{};
  for (const auto& quest : quests) {
    auto definition = quest ? quest->Definition() : nullptr;
    // Asked as each quest's turn comes, so one that became ready while earlier rows were showing
    // is left out.
    if (!definition || quest->IsReadyToComplete() || definition->IsHidden()) continue;
    spawn(quest);
    while (paused) co_await Platform::WaitForSeconds(0.1);
  }
}

}  // namespace Orrindel::Client
