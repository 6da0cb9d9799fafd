/*
 * Fills one area of the arena map from the current tuning and passes taps up the scene tree. Init
 * must run first: it resolves the map area and its arena definition, greys and locks the land if
 * the player is below that arena, then spawns the title plate. A tap on the plate climbs to the
 * nearest title handler; when that is the area entry, it is treated as a tap on the land and
 * climbs on to the map area handler.
 */
#include "client/arena/pvp_map_area_entry.h"

#include "client/arena/arena_links.h"
#include "client/framework/utils/scene_object_utils.h"
#include "common/data/arena_definition.h"
#include "common/data/map_area.h"
#include "common/data/tuning.h"
#include "common/player/player.h"
#include "platform/assets/theme.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"

namespace Orrindel::Client {

namespace {

// Climbs from the node itself towards the root and calls the first component that implements
// Handler, then stops. With no handler on the way the tap is dropped silently.
template <class Handler, class Arg>
void SendUp(Platform::Node& from, void (Handler::*method)(Arg&), Arg& argument) {
  for (Platform::Node* at = &from; at; at = at->Parent()) {
    for (const auto& component : at->Components()) {
      if (auto* handler = dynamic_cast<Handler*>(component.get())) {
        (handler->*method)(argument);
        return;
      }
    }
  }
}

}  // namespace

void PVPMapAreaTitleEntry::Init(const std::string& name, const std::string& level,
                                const std::optional<std::string>& rankMin) {
  if (areaTitleLabel) areaTitleLabel->SetText(name);
  if (areaLevelLabel) areaLevelLabel->SetText(level);
  // A minimum of 400 reads "400+".
  if (rankMin && areaTrophiesLabel) areaTrophiesLabel->SetText(*rankMin + "+");
  if (areaTrophiesContainer) areaTrophiesContainer->SetActive(rankMin.has_value());
}

void PVPMapAreaTitleEntry::OnClicked() {
  SendUp<IPVPMapAreaTitleButtonHandler, PVPMapAreaTitleEntry>(
      GetNode(), &IPVPMapAreaTitleButtonHandler::OnInfoButtonClicked, *this);
}

void PVPMapAreaEntry::Init() {
  auto tuning = Common::Tuning::Current();
  const auto* found = tuning && tuning->MapAreas ? tuning->MapAreas->Find(mapAreaId) : nullptr;
  // Returning before HasMapArea is set is what keeps the entry blank.
  if (!found || !*found) return;
  const Common::MapArea& area = **found;
  HasMapArea = true;
  Arena = area.Arena;
  // Definitions are keyed by the arena number as text, so arena 3 is looked up as "3".
  const auto* arena = tuning->ArenaDefinitions ? tuning->ArenaDefinitions->Find(std::to_string(Arena)) : nullptr;
  ArenaDef = arena ? *arena : nullptr;

  auto player = ArenaLinks::Player();
  // A player in arena 2 sees arena 3 locked and arena 2 open. Without a player or a definition
  // nothing is locked.
  if (ArenaDef && player && player->Arena() < ArenaDef->Level()) {
    if (landObject)
      if (auto* land = landObject->Find<Platform::Image>())
        land->Colour = Platform::ParseHexColour(LockedLandColor).value_or(land->Colour);
    if (lockObject) lockObject->SetActive(true);
    for (auto& effect : landEffects)
      if (effect) effect->SetActive(false);
  }

  if (!areaTitlePrefab || !areaTitleContainer) return;
  auto& plate = SceneObjectUtils::SpawnPrefabAs<PVPMapAreaTitleEntry>(*areaTitlePrefab, areaTitleContainer.Get());
  titleEntry = Platform::HandleOf(&plate);
  // Without a definition the plate falls back to the map area's own name and number, and nullopt
  // hides the trophies.
  if (ArenaDef)
    plate.Init(ArenaDef->Name, ArenaDef->Id, std::to_string(ArenaDef->RankMin));
  else
    plate.Init(area.Name, std::to_string(area.Arena), std::nullopt);
}

void PVPMapAreaEntry::ShowBoss(const std::shared_ptr<Common::CharacterDefinition>& boss) {
  if (bossPreview && boss) bossPreview->InitAsync(boss, true, BossPreviewSize);
}

void PVPMapAreaEntry::ShowSpecialBot(const Common::Player& bot) {
  if (bossPreview) bossPreview->InitAsync(bot, true, BossPreviewSize);
}

void PVPMapAreaEntry::OnClicked() {
  SendUp<IPVPMapAreaEntryButtonHandler, PVPMapAreaEntry>(GetNode(), &IPVPMapAreaEntryButtonHandler::OnMapAreaClicked,
                                                         *this);
}

void PVPMapAreaEntry::OnInfoButtonClicked(PVPMapAreaTitleEntry&) { OnClicked(); }

}  // namespace Orrindel::Client
