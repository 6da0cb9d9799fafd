/*
 * Resolves the button's area from the tuning and switches the campaign indicator by comparing that
 * area with the dungeon areas of the quests given. Init has to run first: until then the area is
 * null, and a tap reports null.
 */
#include "client/town/map/map_area_button.h"

#include "client/town/quests/quest_instance.h"
#include "common/data/dungeon_definition.h"
#include "common/data/map_area.h"
#include "common/data/quest_definition.h"
#include "common/data/tuning.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

void MapAreaButton::Init(const std::optional<std::vector<std::shared_ptr<QuestInstance>>>& quests) {
  area = nullptr;
  if (auto tuning = Common::Tuning::CurrentTuning(); tuning && tuning->MapAreas)
    if (const auto* found = tuning->MapAreas->Find(mapAreaId)) area = *found;
  // Without a list the indicator keeps its state, while an empty list switches it off.
  if (!quests) return;
  bool campaignHere = false;
  for (const auto& quest : *quests) {
    if (!quest) continue;
    auto definition = quest->Definition();
    if (definition->Type != Common::QuestType::Campaign) continue;
    auto dungeon = definition->Dungeon();
    // A null area matches no dungeon, so the indicator goes off.
    if (area && dungeon && Common::MapArea::Equals(dungeon->Area(), area)) campaignHere = true;
  }
  if (campaignIndicator) campaignIndicator->SetActive(campaignHere);
}

void MapAreaButton::OnClicked() {
  auto* handler = GetNode().FindUp<IMapAreaButtonHandler>();
  if (handler) handler->OnMapAreaClicked(*this, area);
}

}  // namespace Orrindel::Client
