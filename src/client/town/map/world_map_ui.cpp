/*
 * Feeds the active quests to the area buttons, scrolls to an area and passes a tapped area's
 * quests, sorted, to the picker. Quest data lives in the shared quest manager, so server replies
 * go there first and Init then reads them back. Areas and scroll positions are tied by button
 * index: index over button count less one. ScrollToPosition runs a single routine that moves the
 * view's offset and its normalized position together. LastMapArea is static, so a newly opened map
 * can return to the area used before.
 */
#include "client/town/map/world_map_ui.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/numbers.h"
#include "client/framework/ui/ui_manager.h"
#include "client/net/quest_records.h"
#include "client/town/map/map_encounter_picker.h"
#include "client/town/quests/quest_instance.h"
#include "client/town/quests/quest_tracker_manager.h"
#include "client/town/quests/quests_ui.h"
#include "client/town/town_session.h"
#include "client/town/tutorial/tutorial_controller.h"
#include "common/data/dungeon_definition.h"
#include "common/data/general_tuning.h"
#include "common/data/map_area.h"
#include "common/data/quest_definition.h"
#include "common/data/tuning.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"
#include "platform/scene/node.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Client {

namespace {
using QuestList = std::vector<std::shared_ptr<QuestInstance>>;

void SendTutorialEvent(const char* name, Object* sender) {
  if (auto* tutorial = TutorialController::Instance()) tutorial->SendEvent(name, sender);
}

QuestTrackerManager* Quests() { return QuestsUI::QuestManager(); }

bool InArea(const std::shared_ptr<QuestInstance>& quest, const std::shared_ptr<Common::MapArea>& area) {
  if (!quest || !area) return false;
  auto dungeon = quest->Definition()->Dungeon();
  return dungeon && Common::MapArea::Equals(dungeon->Area(), area);
}
}  // namespace

void WorldMapUI::OnFirstFrame() {
  UIScreen::OnFirstFrame();
  SendTutorialEvent(OpenTutorialEvent, this);
  if (scrollView) scrollView->SetNormalizedPosition({0, scrollView->NormalizedPosition().Y});
  // The reply may come after the screen is gone, so the callback holds a handle and tests it. The
  // manager takes the data before that test: it needs no screen, and Init reads its active quests
  // from it.
  auto self = Platform::HandleOf(this);
  TownSession::Current().GetQuests([self](const QuestData& data) {
    if (auto* manager = Quests()) manager->Init(data);
    if (!self) return;
    self->Init();
    SendTutorialEvent(LoadedTutorialEvent, self.Get());
  });
}

void WorldMapUI::OnEnabled() {
  // Paired with the removal in OnDisabled, which must name the same event, handle and method.
  Common::GlobalEventManager::Instance().AddListener(MapEncounterPicker::ClosedEvent, Platform::HandleOf(this),
                                                     &WorldMapUI::OnEncounterPickerClosed);
  UIScreen::OnEnabled();
}

void WorldMapUI::OnDisabled() {
  Common::GlobalEventManager::Instance().RemoveListener(MapEncounterPicker::ClosedEvent, Platform::HandleOf(this),
                                                        &WorldMapUI::OnEncounterPickerClosed);
  UIScreen::OnDisabled();
}

void WorldMapUI::OnEncounterPickerClosed(std::string_view, Object*, const std::any&) {
  if (uiLayer) uiLayer->SetActive(true);
  // Scrolling to the present horizontal position leaves the map where it is; just the view's
  // offset returns from PickerViewPosition to 0.
  double current = scrollView ? scrollView->NormalizedPosition().X : 0;
  ScrollToPosition(current, 0, ScrollSeconds);
}

void WorldMapUI::Init() {
  auto* manager = Quests();
  // Stays unset without a manager, which tells the buttons to leave their indicators alone.
  std::optional<QuestList> active;
  if (manager) active = manager->ActiveQuests();
  for (auto& button : areaButtons)
    if (button) button->Init(active);

  // The last opened area wins. Otherwise the first active campaign quest decides, and the search
  // ends with it even if it has no dungeon; the map then stays where it is.
  auto area = LastMapArea;
  if (!area && active)
    for (const auto& quest : *active)
      if (quest && quest->Type() == Common::QuestType::Campaign) {
        auto dungeon = quest->Definition()->Dungeon();
        area = dungeon ? dungeon->Area() : nullptr;
        break;
      }
  if (area) ScrollToArea(area, 0, ScrollSeconds);
}

// Three outcomes: active quests open the picker, completed campaign quests alone give the
// no-quests message, and neither gives the unlock tip. A null area matches no quest, so it scrolls
// to position 0 and plays an empty tip.
void WorldMapUI::OnMapAreaClicked(MapAreaButton&, const std::shared_ptr<Common::MapArea>& area) {
  QuestList here, done;
  if (auto* manager = Quests()) {
    for (const auto& quest : manager->ActiveQuests())
      if (InArea(quest, area)) here.push_back(quest);
    for (const auto& quest : manager->CompletedCampaignQuests())
      if (InArea(quest, area)) done.push_back(quest);
  }
  if (here.empty()) {
    ScrollToArea(area, 0, ScrollSeconds);
    if (done.empty())
      ShowAreaUnlockRequirements(area);
    else
      ShowNoQuestsMessage();
    return;
  }
  LastMapArea = area;
  if (uiLayer) uiLayer->SetActive(false);
  ScrollToArea(area, PickerViewPosition, ScrollSeconds);
  // Finished quests go last, and within each group the arena's PVE quests after the rest.
  std::stable_sort(here.begin(), here.end(), [](const auto& a, const auto& b) {
    // Keys run from 0 to 3: an active PVE quest gets 1, a completed campaign quest 2, a completed
    // PVE quest 3. Equal keys keep the manager's order because the sort is stable.
    auto key = [](const std::shared_ptr<QuestInstance>& q) {
      return (q->Status == QuestStatus::Complete ? 2 : 0) + (q->Type() == Common::QuestType::PVE ? 1 : 0);
    };
    return key(a) < key(b);
  });
  if (auto* ui = UIManager::Instance()) {
    auto& picker = ui->SpawnPopup<MapEncounterPicker>(PickerTemplate, true);
    picker.Init(area, here);
  }
}

void WorldMapUI::ShowAreaUnlockRequirements(const std::shared_ptr<Common::MapArea>& area) {
  PlayHint(area ? area->UnlockTip : std::string());
}

void WorldMapUI::ShowNoQuestsMessage() { PlayHint("No Quests Available"); }

void WorldMapUI::PlayHint(const std::string& text) {
  if (areaHintLabel) areaHintLabel->SetText(text);
  if (areaHintLabelAnimator) areaHintLabelAnimator->Play("Pulse", 0);
}

void WorldMapUI::OnRefreshClick() {
  auto tuning = Common::Tuning::CurrentTuning();
  auto general = tuning ? tuning->General() : nullptr;
  // The alert is given a cost of 0 when the tuning or its general part is absent.
  int cost = general ? general->ScoutMapGemCost : 0;
  auto self = Platform::HandleOf(this);
  TownSession::Current().ShowGemAlert("Refresh Quests", "Are you sure you want to refresh your quests?", cost, [self] {
    TownSession::Current().RefreshQuests(Common::QuestType::Daily, [self](const QuestRefreshResponse& reply) {
      // Gems and quest data are each optional in the reply, and both are applied even if the map
      // has closed meanwhile; just the redraw needs the screen.
      if (auto player = TownSession::Current().Player(); player && reply.Gems) player->UpdateResource(*reply.Gems);
      if (auto* manager = Quests(); manager && reply.QuestData) manager->Init(*reply.QuestData);
      if (self) self->Init();
    });
  });
}

// ---- scrolling

double WorldMapUI::TargetPositionOf(const std::shared_ptr<Common::MapArea>& area) const {
  size_t n = areaButtons.size();
  // A single button would make the divisor below zero.
  if (n < 2) return 0;
  // Compares with the areas the buttons looked up in their Init, so that must have run. The first
  // match counts: with five buttons, index 2 gives 2 / 4 = 0.5. An unknown area gives 0, the left
  // end.
  for (size_t i = 0; i < n; ++i)
    if (areaButtons[i] && area && Common::MapArea::Equals(areaButtons[i]->Area(), area))
      return static_cast<double>(i) / static_cast<double>(n - 1);
  return 0;
}

int WorldMapUI::TitleButtonIndex(double normalized) const {
  int n = static_cast<int>(areaButtons.size());
  if (n < 2) return 0;
  // Past either end the view springs back; the title stays on the end's area.
  int index = RoundToInt<int>(normalized * (n - 1));
  // With five buttons, 0.6 rounds from 2.4 to 2, while an overshoot to 1.2 rounds from 4.8 to 5
  // and is held at 4.
  return std::clamp(index, 0, n - 1);
}

void WorldMapUI::ScrollToArea(const std::shared_ptr<Common::MapArea>& area, double viewPosition, double seconds) {
  ScrollToPosition(TargetPositionOf(area), viewPosition, seconds);
}

void WorldMapUI::ScrollToPosition(double normalized, double viewPosition, double seconds) {
  // Two routines would write the same offset and position in turn, so the running one is stopped
  // before its successor starts.
  StopRoutine(scrollRoutine);
  scrollRoutine = StartRoutine(Scroll(normalized, viewPosition, seconds));
}

Platform::Routine WorldMapUI::Scroll(double target, double viewPosition, double seconds) {
  if (!scrollView) co_return;
  Platform::Node& view = scrollView->GetNode();
  auto* rect = view.Find<Platform::UiRect>();
  // The start values come from the view as it stands, so a scroll that replaces another continues
  // from where that one stopped.
  Platform::Vec2 from = rect ? rect->Offset : Platform::Vec2{view.LocalPosition().X, view.LocalPosition().Y};
  Platform::Vec2 to{viewPosition, 0};
  Platform::Vec2 start = scrollView->NormalizedPosition();
  double elapsed = 0;
  while (elapsed <= seconds) {
    elapsed += GetClock().DeltaTime();
    // For 0.25 seconds and frames of 0.1, u is 0.4, 0.8 and then 1.2 capped to 1. The loop ends
    // after elapsed has passed the duration, so the last step lands exactly on the target.
    double u = seconds > 0 ? std::min(elapsed / seconds, 1.0) : 1.0;
    Platform::Vec2 at = from + (to - from) * u;
    if (rect) {
      rect->Offset = at;
      rect->Apply();
    } else {
      view.SetLocalPosition({at.X, at.Y, view.LocalPosition().Z});
    }
    scrollView->SetNormalizedPosition({start.X + (target - start.X) * u, start.Y});
    // A duration of 0 jumps to the target in one pass, without waiting for a frame.
    if (seconds <= 0) break;
    co_await Platform::NextFrame();
  }
}

// ---- each frame

std::string WorldMapUI::CountdownText(DateTime now, DateTime next) {
  // A time already past shows zero instead of a negative span; 3 hours, 4 minutes and 5 seconds
  // ahead give "3:04:05".
  if (now > next) return "0:00:00";
  TimeSpan left = next - now;
  return fmt::format("{0}:{1:02}:{2:02}", left.Hours(), left.Minutes(), left.Seconds());
}

void WorldMapUI::OnFrame() {
  UIScreen::OnFrame();
  if (auto* manager = Quests(); manager && nextUpdateLabel)
    nextUpdateLabel->SetText(CountdownText(DateTime::UtcNow(), manager->NextUpdateTime()));
  if (areaButtons.empty() || !titleLabel || !scrollView) return;
  int index = TitleButtonIndex(scrollView->NormalizedPosition().X);
  const auto& button = areaButtons[static_cast<size_t>(index)];
  // A button without an area leaves the previous title standing.
  if (button && button->Area()) titleLabel->SetText(button->Area()->Name);
}

}  // namespace Orrindel::Client
