// The arena map, from which a player starts an arena battle: the arenas as a horizontally scrolled map of areas,
// centred on the arena of the player's next fight, the player's open quests, and the road from the enter button
// to a battle room: the opponent queue (polled about once a second while the server says to wait) or, while a
// campaign quest asks for it, a scripted fight against its boss or bot. The town HUD opens it as the current
// screen from Template; it closes itself when a battle is joined.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "client/arena/pvp_map_area_entry.h"
#include "client/arena/pvp_map_searching_overlay.h"
#include "client/framework/ui/ui_screen.h"
#include "platform/animation/animator.h"
#include "platform/scene/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Common {
class ArenaDefinition;
class CharacterDefinition;
class MapArea;
class Player;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

class PVPMapArenaDetailsPopup;
class QuestInstance;
struct QueuePVPOpponentResponse;

class PVPWorldMapUI : public UIScreen, public IPVPMapAreaEntryButtonHandler {
 public:
  static constexpr const char* Template = "ui/pvp/pvp_world_map_ui";
  static constexpr const char* CampaignQuestPopupTemplate = "ui/quests/campaign_quest_popup";
  static constexpr const char* FirstBotQuestId = "campaign_arena_0_bot_1";
  static constexpr double PollIntervalSeconds = 1.0;
  static constexpr double ScrollSecondsPerArena = 0.5;
  static constexpr double PromotionScrollSeconds = 1.5;
  static constexpr double DetailsScrollSeconds = 0.25;
  static constexpr double DetailsOffset = -370;  // canvas units: the details sit right of the area
  static constexpr int FakeSearchMinSeconds = 3, FakeSearchMaxSeconds = 9;
  static constexpr double EmoteSeconds = 2;

  Platform::Handle<Platform::Label> areaHintLabel;
  Platform::Handle<Platform::Animator> areaHintLabelAnimator;
  std::vector<Platform::Handle<PVPMapAreaEntry>> areaEntries;
  Platform::Handle<Platform::Node> uiLayer, questsContainer;
  Platform::Handle<Platform::ScrollView> scrollView;
  Platform::Handle<Platform::UiRect> container;
  Platform::Handle<Platform::Button> closeButton, enterBattleButton, backButton;
  Platform::Handle<Platform::Node> soloModeGO;
  Platform::Handle<Platform::Animator> clouds;
  Platform::Handle<Platform::Node> arenaDetailsContainer;
  std::shared_ptr<const Platform::Template> arenaDetailsPrefab, questEntryPrefab;
  Platform::Handle<Platform::Node> arenaDetailsScrim;
  Platform::Handle<PVPMapSearchingOverlay> searchingOverlay;
  Platform::Handle<Platform::Button> cancelBattleButton;

  static constexpr auto Fields() {
    using T = PVPWorldMapUI;
    return std::tuple_cat(
        UIPopup::Fields(),
        std::tuple{Field{"areaHintLabel", &T::areaHintLabel}, Field{"areaHintLabelAnimator", &T::areaHintLabelAnimator},
                   Field{"areaEntries", &T::areaEntries}, Field{"uiLayer", &T::uiLayer},
                   Field{"questsContainer", &T::questsContainer}, Field{"scrollView", &T::scrollView},
                   Field{"container", &T::container}, Field{"closeButton", &T::closeButton},
                   Field{"enterBattleButton", &T::enterBattleButton}, Field{"backButton", &T::backButton},
                   Field{"soloModeGO", &T::soloModeGO}, Field{"clouds", &T::clouds},
                   Field{"arenaDetailsContainer", &T::arenaDetailsContainer},
                   Field{"arenaDetailsPrefab", &T::arenaDetailsPrefab}, Field{"questEntryPrefab", &T::questEntryPrefab},
                   Field{"arenaDetailsScrim", &T::arenaDetailsScrim}, Field{"searchingOverlay", &T::searchingOverlay},
                   Field{"cancelBattleButton", &T::cancelBattleButton}});
  }

  bool HideCurrencyMeters() const override { return true; }
  std::string OpenedUIAnalyticsField() const override { return "UI.PVP World Map.Open"; }
  std::string ClosedUIAnalyticsField() const override { return "UI.PVP World Map.Close"; }

  // The fight arena of the last opening, for the whole run of the application; -1 before the first. An
  // application made later in the process (a test binary makes one after another) starts with none.
  static int LastArena() { return LastArenaOfRun(); }
  static void ForgetLastArena() { LastArenaOfRun() = -1; }

  void Init();
  bool HasToFightBotOrBoss() const;
  std::shared_ptr<Common::ArenaDefinition> GetArena() const;
  void OnMapAreaClicked(PVPMapAreaEntry& areaEntry) override;
  void ScrollToMapArea(PVPMapAreaEntry& entry, double offset, double scrollDurationSeconds,
                       std::function<void()> callback);
  void ShowSearchingOverlay();
  void ShowAreaUnlockRequirements(const Common::MapArea& area);
  void Pause() { paused = true; }
  void UnPause() { paused = false; }

  // Bound to the controls.
  void EnterBattle();
  void cancelBattle();
  void closeDetails();
  void EnterSoloBattle();

  void QueuePVPMatch();
  void StartBotOrBossBattle();
  void StartFakeBotBattle();

  // For the map's tests.
  int InitializingState() const { return initializingState; }
  bool IsScrolling() const { return isScrolling; }
  bool IsWaiting() const { return waiting; }
  PVPMapArenaDetailsPopup* DetailsPopup() const;
  PVPMapAreaEntry* AreaOf(int arena) const;
  PVPMapAreaEntry* CenteredEntry();
  const std::shared_ptr<Common::CharacterDefinition>& BossDef() const { return bossDef; }
  const std::shared_ptr<Common::Player>& SpecialBot() const { return specialBot; }
  // Seconds of the simulated search; tests set a fixed draw.
  static std::function<int()> FakeSearchSeconds;

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  int FightLevel() const;
  void StepOpening(PVPMapAreaEntry& centred);
  void MarkCampaignFight(PVPMapAreaEntry& entry);
  void OnQueueReply(uint64_t search, const QueuePVPOpponentResponse& reply);
  void JoinCampaignFight();
  Platform::Routine Scroll(Platform::Handle<PVPMapAreaEntry> entry, double offset, double duration,
                           std::function<void()> callback);
  Platform::Routine MapEmote();
  Platform::Routine QuestList();
  Platform::Routine FakeSearch(uint64_t search);
  void SetHorizontalScrolling(bool on);

  static int& LastArenaOfRun();
  static inline int lastArena = -1;
  static inline uint64_t lastArenaRun = 0;  // the application whose opening lastArena is
  std::map<int, Platform::Handle<PVPMapAreaEntry>> AreasByArena;
  int initializingState = 0;
  bool isScrolling = false;
  Platform::Handle<PVPMapArenaDetailsPopup> detailsPopup;
  Platform::Handle<PVPMapAreaEntry> lastPVPMapAreaEntry;
  bool waiting = false;
  double waitingTime = 0;
  bool cancelBattleRequested = false;
  // Raised by every cancel: a reply or a simulated search of an earlier search starts nothing.
  uint64_t searchGeneration = 0;
  std::shared_ptr<QuestInstance> campaignQuest;
  std::shared_ptr<Common::CharacterDefinition> bossDef;
  std::shared_ptr<Common::Player> specialBot;
  bool paused = false;
};

class FindPVPEncounterPopup : public UIPopup {
 public:
  static constexpr const char* Template = "ui/pvp/find_pvp_encounter_popup";
  static constexpr auto Fields() { return UIPopup::Fields(); }
  void ConfirmAttack();
};

}  // namespace Orrindel::Client
