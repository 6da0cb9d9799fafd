/*
 * Enters the town's component classes into the shared type registry under string names, together
 * with the methods that can be reached by name. The public function adds the tutorial and story
 * types itself, then calls the hub's registration and the local helper for quests, profile and
 * map. One guard at its top covers all three groups, so a repeated call changes nothing.
 */
#include "client/town/town_components.h"

#include "client/town/hub/hub_components.h"
#include "client/town/map/encounter_info_popup.h"
#include "client/town/map/encounter_reward_entry.h"
#include "client/town/map/map_area_button.h"
#include "client/town/map/map_encounter_picker.h"
#include "client/town/map/world_map_ui.h"
#include "client/town/map/zoom_gestures.h"
#include "client/town/profile/player_ui.h"
#include "client/town/quests/campaign_quest_popup.h"
#include "client/town/quests/quest_entry.h"
#include "client/town/quests/quest_popup.h"
#include "client/town/quests/quest_progress_popup.h"
#include "client/town/quests/quests_ui.h"
#include "client/town/story/dialog_participant.h"
#include "client/town/story/dialog_sequence_ui.h"
#include "client/town/story/story_sequence_ui.h"
#include "client/town/tutorial/tutorial_arrow.h"
#include "client/town/tutorial/tutorial_button_suppressor.h"
#include "client/town/tutorial/tutorial_core_loop_popup.h"
#include "client/town/tutorial/tutorial_message_popup.h"
#include "platform/scene/component_types.h"

namespace Orrindel::Client {

namespace {

// Has no guard of its own and relies on the check in RegisterTownComponents, its one caller here.
// Calling it from a second place would add the same names again.
void RegisterQuestAndMapComponents() {
  using Platform::ComponentTypes;
  // The compiler checks the class and the member pointer but not the strings. Renaming a class or
  // method in code alone still compiles, while a template that uses the old string depends on that
  // string staying here.
  ComponentTypes::Add<QuestsUI>("QuestsUI")
      .Method("CollectMainQuestRewards", &QuestsUI::CollectMainQuestRewards)
      .Method("Close", &QuestsUI::Close);
  ComponentTypes::Add<QuestEntry>("QuestEntry").Method("CollectQuestRewards", &QuestEntry::CollectQuestRewards);
  // A type added without a Method call can be found by its name, but this registration gives it no
  // method that can be called by name.
  ComponentTypes::Add<QuestProgressPopup>("QuestProgressPopup");
  ComponentTypes::Add<CampaignQuestPopup>("CampaignQuestPopup")
      .Method("OnConfirm", &CampaignQuestPopup::OnConfirm)
      .Method("Close", &CampaignQuestPopup::Close);
  ComponentTypes::Add<QuestPopup>("QuestPopup")
      .Method("OnAcceptButton", &QuestPopup::OnAcceptButton)
      .Method("Close", &QuestPopup::Close);
  ComponentTypes::Add<PlayerUI>("PlayerUI")
      .Method("ShowGuildUI", &PlayerUI::ShowGuildUI)
      .Method("ShowPVPLeaderboard", &PlayerUI::ShowPVPLeaderboard)
      .Method("Close", &PlayerUI::Close);
  ComponentTypes::Add<WorldMapUI>("WorldMapUI")
      .Method("OnRefreshClick", &WorldMapUI::OnRefreshClick)
      .Method("Close", &WorldMapUI::Close);
  ComponentTypes::Add<MapAreaButton>("MapAreaButton").Method("OnClicked", &MapAreaButton::OnClicked);
  ComponentTypes::Add<ZoomableImage>("ZoomableImage");
  ComponentTypes::Add<PinchScaleObject>("PinchScaleObject");
  ComponentTypes::Add<MapEncounterPicker>("MapEncounterPicker").Method("Close", &MapEncounterPicker::Close);
  ComponentTypes::Add<MapEncounterEntry>("MapEncounterEntry").Method("OnPress", &MapEncounterEntry::OnPress);
  // Methods are bound type by type, so this entry names its own OnPress even though
  // MapEncounterEntry registers one under the same string.
  ComponentTypes::Add<BossMapEncounterEntry>("BossMapEncounterEntry")
      .Method("OnPress", &BossMapEncounterEntry::OnPress);
  ComponentTypes::Add<EncounterInfoPopup>("EncounterInfoPopup")
      .Method("OnConfirm", &EncounterInfoPopup::OnConfirm)
      .Method("OnDebugComplete", &EncounterInfoPopup::OnDebugComplete)
      .Method("Close", &EncounterInfoPopup::Close);
  ComponentTypes::Add<DungeonEntry>("DungeonEntry").Method("OnSelectDungeon", &DungeonEntry::OnSelectDungeon);
  ComponentTypes::Add<DungeonStartButton>("DungeonStartButton");
  ComponentTypes::Add<EncounterMonsterIcon>("EncounterMonsterIcon");
  ComponentTypes::Add<EncounterRewardEntry>("EncounterRewardEntry");
}

}  // namespace

void RegisterTownComponents() {
  using Platform::ComponentTypes;
  // The first name added below serves as the mark that everything is registered. If it is found,
  // the whole function returns, the hub and map groups included. The string must therefore match
  // the one in the next statement, and no other code may register that name earlier, or the rest
  // would be left out. New types belong below this check.
  if (ComponentTypes::Find("TutorialMessagePopup")) return;
  ComponentTypes::Add<TutorialMessagePopup>("TutorialMessagePopup")
      .Method("OnButtonClick", &TutorialMessagePopup::OnButtonClick)
      .Method("OnDebugButtonClick", &TutorialMessagePopup::OnDebugButtonClick);
  ComponentTypes::Add<TutorialCoreLoopPopup>("TutorialCoreLoopPopup")
      .Method("OnClose", &TutorialCoreLoopPopup::OnClose);
  ComponentTypes::Add<TutorialArrow>("TutorialArrow");
  ComponentTypes::Add<TutorialArrowTarget>("TutorialArrowTarget");
  ComponentTypes::Add<TutorialMessagePlace>("TutorialMessagePlace");
  ComponentTypes::Add<TutorialButtonSuppressor>("TutorialButtonSuppressor");
  ComponentTypes::Add<StorySequenceUI>("StorySequenceUI").Method("OnPress", &StorySequenceUI::OnPress);
  ComponentTypes::Add<DialogSequenceUI>("DialogSequenceUI").Method("OnPress", &DialogSequenceUI::OnPress);
  ComponentTypes::Add<DialogParticipant>("DialogParticipant");
  // These two calls stay behind the guard above, so they run once along with the types added here.
  RegisterTownHubComponents();
  RegisterQuestAndMapComponents();
}

}  // namespace Orrindel::Client
