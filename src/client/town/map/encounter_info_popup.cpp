/*
 * Fills the encounter popup from a dungeon and acts on its two buttons, and drives the smaller
 * pieces of the encounter screens. Init has to come before the popup's handlers, since they read
 * the dungeon it stores. Confirming joins that dungeon through the town session, while the debug
 * path reports a win over the global event bus. The list entry announces its dungeon on the same
 * bus, where the start button listens for a join.
 */
#include "client/town/map/encounter_info_popup.h"

#include "client/collection/collection_links.h"
#include "client/framework/ui/ui_popup.h"
#include "client/town/town_session.h"
#include "client/town/tutorial/tutorial_controller.h"
#include "common/data/character_definition.h"
#include "common/data/dungeon_definition.h"
#include "common/data/encounter_definition.h"
#include "common/data/trainer_definition.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"
#include "common/player/quest_events.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

namespace {
void SendTutorialEvent(const char* name, Object* sender) {
  if (auto* tutorial = TutorialController::Instance()) tutorial->SendEvent(name, sender);
}
}  // namespace

// The dungeon must not be null, as it is read at once. Without a default encounter the name and
// description are emptied, so the template's own text does not stay.
void EncounterInfoPopup::Init(std::shared_ptr<Common::DungeonDefinition> shown) {
  dungeon = std::move(shown);
  encounter = dungeon->DefaultEncounter();
  if (debugButton) debugButton->SetActive(TownSession::Current().IsDevelopmentBuild());
  if (nameLabel) nameLabel->SetText(encounter ? encounter->Name : std::string());
  if (descriptionLabel) descriptionLabel->SetText(encounter ? encounter->Description : std::string());
  if (environmentBG) environmentBG->Picture = CollectionLinks::Sprite(dungeon->PreviewBackground);
  auto monster = dungeon->MainMonster();
  if (!monsterPreview) return;
  // A dungeon without a main monster hides the whole preview node.
  if (!monster) {
    monsterPreview->GetNode().SetActive(false);
    return;
  }
  // A team battle shows its monster smaller and higher, as its picture holds a whole party.
  bool team = dungeon->Type == Common::DungeonDefinition::DungeonType::TeamBattle;
  monsterPreview->InitAsync(monster, false, team ? 1.75 : 2.5,
                            team ? Platform::Vec3{0, -0.25, 0} : Platform::Vec3{0, -1.0, 0});
}

void EncounterInfoPopup::OnConfirm() {
  Close();
  // `encounter` is null when the dungeon has no default one, and is passed on as it is.
  TownSession::Current().JoinDungeon(dungeon->Id, encounter);
  SendTutorialEvent(StartTutorialEvent, this);
}

void EncounterInfoPopup::OnDebugComplete() {
  auto& session = TownSession::Current();
  // Init only hides the button; this test also stops a call that comes another way.
  if (!session.IsDevelopmentBuild()) return;
  Close();
  Common::GlobalEventManager::Instance().SendEvent(DebugCompleteEvent, this);
  auto* tutorial = TutorialController::Instance();
  // Outside an active tutorial the debug event is all that is sent. Inside one, the start event,
  // the victory and the return to the town hall follow in the order a real battle would bring
  // them.
  if (!tutorial || !tutorial->IsTutorialActive()) return;
  SendTutorialEvent(StartTutorialEvent, this);
  auto player = session.Player();
  // This copy holds the trainer while DungeonParams gets the raw pointer, which is null without a
  // player or a hired trainer.
  auto trainer = player ? player->Trainer() : nullptr;
  Common::GlobalEventManager::Instance().SendEvent(Common::QuestEvents::PVEVictory, this,
                                                   Common::QuestEvents::DungeonParams(*dungeon, trainer.get()));
  session.LoadTownHall();
}

void DungeonEntry::Init(std::shared_ptr<Common::DungeonDefinition> dungeon, bool accessible) {
  dungeonDef = std::move(dungeon);
  if (title) title->SetText(dungeonDef->Id);
  if (button) button->SetInteractable(accessible);
}

void DungeonEntry::OnSelectDungeon() {
  // The sender is null, so the payload alone tells which entry was chosen. A listener must cast to
  // exactly this shared_ptr type, as std::any does no conversions.
  Common::GlobalEventManager::Instance().SendEvent(Selected, nullptr, std::any(dungeonDef));
}

void DungeonStartButton::OnEnabled() {
  Common::GlobalEventManager::Instance().AddListener(UIPopup::JoinDungeonEvent, Platform::HandleOf(this),
                                                     &DungeonStartButton::OnJoinDungeon);
}

// Names the same event, handle and method as OnEnabled, so that the removal matches what was
// added.
void DungeonStartButton::OnDisabled() {
  Common::GlobalEventManager::Instance().RemoveListener(UIPopup::JoinDungeonEvent, Platform::HandleOf(this),
                                                        &DungeonStartButton::OnJoinDungeon);
}

// Sender and data are ignored: a join of whichever dungeon turns this button into the loading
// mark.
void DungeonStartButton::OnJoinDungeon(std::string_view, Object*, const std::any&) {
  if (title) title->SetText("");
  if (loadingIndicator) loadingIndicator->SetActive(true);
}

void EncounterMonsterIcon::Init(const Common::CharacterDefinition& monster) {
  if (!icon) return;
  // When no sprite comes back, the picture already in place stays.
  if (auto picture = CollectionLinks::TrySprite(monster.IconSmall)) icon->Picture = std::move(picture);
}

}  // namespace Orrindel::Client
