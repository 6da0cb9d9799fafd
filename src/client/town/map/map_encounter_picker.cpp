/*
 * Builds one entry per quest from a template and, on a press, opens a popup for the quest that the
 * entry's Init stored. The picker calls Init through the base class, so a boss entry in a template
 * runs its own version. Closing sends ClosedEvent, on which the world map restores its layer and
 * view.
 */
#include "client/town/map/map_encounter_picker.h"

#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/utils/text_utils.h"
#include "client/town/quests/quest_instance.h"
#include "client/town/quests/quest_popup.h"
#include "common/data/dungeon_definition.h"
#include "common/data/quest_definition.h"
#include "common/foundation/global_event_manager.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

namespace {
constexpr double kBossSize = 2.5;
constexpr Platform::Vec3 kBossPlace{0, -1.5, 0};
}  // namespace

// The quest must not be null, since its definition is read at once; the picker skips null quests
// before it gets here.
void MapEncounterEntry::Init(std::shared_ptr<QuestInstance> quest) {
  questInstance = std::move(quest);
  if (nameLabel) nameLabel->SetText(UIUtils::GetFormattedVarnString(&questInstance->Definition()->Name));
  if (levelLabel) levelLabel->GetNode().SetActive(false);
}

void MapEncounterEntry::OnPress() {
  auto* ui = UIManager::Instance();
  if (!ui || !infoPopupPrefab || !questInstance) return;
  auto& popup = ui->SpawnPopup<QuestPopup>(*infoPopupPrefab, true);
  popup.Init(questInstance);
}

void BossMapEncounterEntry::Init(std::shared_ptr<QuestInstance> quest) {
  // The base goes first because it stores the quest in questInstance; the moved argument must not
  // be read after this.
  MapEncounterEntry::Init(std::move(quest));
  auto dungeon = questInstance->Definition()->Dungeon();
  if (monsterPreview && dungeon) monsterPreview->InitAsync(dungeon->MainMonster(), true, kBossSize, kBossPlace);
}

void MapEncounterPicker::Init(const std::shared_ptr<Common::MapArea>&,
                              const std::vector<std::shared_ptr<QuestInstance>>& quests) {
  for (const auto& quest : quests) {
    if (!quest) continue;
    // A completed campaign quest falls back to the ordinary template.
    bool campaign = quest->Type() == Common::QuestType::Campaign && quest->Status != QuestStatus::Complete;
    const auto& prefab = campaign ? campaignEntryPrefab : entryPrefab;
    if (!prefab) continue;
    // With no container set, the entries become children of the picker's own node.
    Platform::Node& node = SceneObjectUtils::SpawnPrefab(*prefab, container ? container.Get() : &GetNode());
    // A boss template carries the boss entry, whose Init also shows the monster.
    if (auto* entry = node.Find<MapEncounterEntry>()) entry->Init(quest);
  }
}

void MapEncounterPicker::Close() {
  UIPopup::Close();
  Common::GlobalEventManager::Instance().SendEvent(ClosedEvent, this);
}

}  // namespace Orrindel::Client
