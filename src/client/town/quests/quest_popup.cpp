/*
 * Fills the popup from the quest's definition, its progress and the player's level, then leaves it
 * on the information panel with the accept button shown. Accepting runs a maintenance check
 * through the town session, and nothing from that check comes back to the popup.
 */
#include "client/town/quests/quest_popup.h"

#include <fmt/format.h>

#include "base/error_text.h"
#include "base/log.h"
#include "client/collection/collection_links.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/utils/text_utils.h"
#include "client/net/maintenance_response.h"
#include "client/town/map/encounter_reward_entry.h"
#include "client/town/quests/quest_instance.h"
#include "client/town/town_session.h"
#include "common/data/dungeon_definition.h"
#include "common/data/level_definition.h"
#include "common/data/quest_definition.h"
#include "common/player/player.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

// The quest must not be null, since it is read at once.
void QuestPopup::Init(std::shared_ptr<QuestInstance> shown) {
  quest = std::move(shown);
  auto definition = quest->Definition();
  if (nameLabel) nameLabel->SetText(UIUtils::GetFormattedVarnString(&definition->Name));
  if (descriptionLabel) descriptionLabel->SetText(UIUtils::GetFormattedVarnString(&definition->Description));
  if (progressLabel) progressLabel->SetText(fmt::format("{0}/{1}", quest->ProgressCount(), quest->GoalCount()));

  auto dungeon = definition->Dungeon();
  // The authored colour is the empty frame's; a loaded background shows in its own colours.
  if (environmentPreview && dungeon)
    if (auto picture = CollectionLinks::TrySprite(dungeon->PreviewBackground)) {
      environmentPreview->Picture = std::move(picture);
      environmentPreview->Colour = Platform::Color::White();
    }

  if (rewardEntryPrefab && rewardContainer) {
    auto& entry = SceneObjectUtils::SpawnPrefabAs<EncounterRewardEntry>(*rewardEntryPrefab, rewardContainer.Get());
    auto player = TownSession::Current().Player();
    auto level = player ? player->LevelDefinition() : nullptr;
    // The amount comes from the player's level, not from the quest's definition; with no player or
    // no level definition the entry shows 0.
    entry.InitExperience(level ? level->QuestExperience : 0);
  }

  // Sets both panels outright, so the result does not depend on which one the template was saved
  // with.
  if (warningContents) warningContents->SetActive(false);
  if (informationContents) informationContents->SetActive(true);
  if (acceptButton) acceptButton->GetNode().SetActive(true);
}

void QuestPopup::OnAcceptButton() {
  // Done before the request goes out, so a second press cannot start another check while the first
  // is under way.
  if (acceptButton) acceptButton->SetInteractable(false);
  // Neither this lambda nor the ones below capture the popup, so the answer may arrive after it
  // has closed. The alert's result is dropped and a failure is only logged.
  TownSession::Current().CheckForMaintenance([](const CheckForMaintenanceResponse& maintenance) {
    TownSession::Current()
        .ShowPendingMaintenanceAlertIfActive(maintenance)
        .Then([](bool) {})
        .Catch([](std::exception_ptr error) { Log::Error("{}", ErrorText(error)); });
  });
}

}  // namespace Orrindel::Client
