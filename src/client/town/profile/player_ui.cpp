/*
 * Fetches a player from the server and fills the screen from the reply. Both Init methods store
 * the reply in player, adjust it and then call UpdateUI, which reads that field without a null
 * check and so must come last. Details, the guild, its banner and the leaderboard are reached
 * through the ProfileLinks hooks; each is tested before its call, so an unset hook does nothing.
 */
#include "client/town/profile/player_ui.h"

#include "client/collection/cards/item_card_view.h"
#include "client/collection/cards/skill_card_view.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/utils/text_utils.h"
#include "client/town/profile/profile_links.h"
#include "client/town/town_session.h"
#include "common/data/inventory_slot.h"
#include "common/data/item_definition.h"
#include "common/data/trainer_definition.h"
#include "common/data/tuning.h"
#include "common/player/guild.h"
#include "common/player/item.h"
#include "common/player/player.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

namespace {
constexpr double kPreviewSize = 1.0;
}

void PlayerUI::InitShowCurrentState(uint32_t playerId) {
  auto self = Platform::HandleOf(this);
  TownSession::Current().GetPlayer(playerId, [self](const std::shared_ptr<Common::Player>& reply) {
    // The handle is empty if the screen went away during the request. A null reply leaves the
    // screen as it was.
    if (!self || !reply) return;
    self->player = reply;
    auto tuning = Common::Tuning::CurrentTuning();
    const auto* body = tuning && tuning->ItemDefinitions ? tuning->ItemDefinitions->Find(DefaultBodyItem) : nullptr;
    // The table lookup gives a pointer to an entry that is itself a pointer, hence the two tests
    // on body.
    if (!reply->EquippedInSlot(Common::InventorySlot::Chest) && body && *body) {
      auto item = Common::Item::CreateGenericItem(**body);
      item->IsEquipped = true;
      item->IsVisible = true;
      // The inventory is optional in the record and needs a list before the item can be added. The
      // item has to be in place before UpdateUI, which draws the preview and the gear cards from
      // this same record.
      if (!reply->Inventory) reply->Inventory.emplace();
      reply->Inventory->push_back(item);
    }
    self->UpdateUI();
  });
}

void PlayerUI::InitFromPartialState(const std::shared_ptr<Common::Player>& partialPlayer) {
  if (!partialPlayer) return;
  auto self = Platform::HandleOf(this);
  // The partial player is captured by value, so the shared pointer keeps it alive until the reply
  // comes.
  TownSession::Current().GetPlayer(partialPlayer->Id,
                                   [self, partialPlayer](const std::shared_ptr<Common::Player>& reply) {
                                     if (!self || !reply) return;
                                     self->player = reply;
                                     // The merge goes into the server's record, which is the one
                                     // shown; the partial player is just read.
                                     self->player->MergeFromPlayer(*partialPlayer);
                                     self->UpdateUI();
                                   });
}

void PlayerUI::UpdateUI() {
  if (characterPreview) characterPreview->InitAsync(*player, false, kPreviewSize);
  // The trainer is previewed in its form for the player's level; a player without one has the
  // preview's node hidden.
  if (auto trainer = player->Trainer(); trainer && trainerPreview)
    trainerPreview->InitAsync(trainer->ForLevel(player->Level()), false, kPreviewSize);
  else if (trainerPreview)
    trainerPreview->GetNode().SetActive(false);

  if (playerNameLabel) playerNameLabel->SetText(UIUtils::GetFormattedPlayerName(*player));
  if (playerLevelLabel) playerLevelLabel->SetText(NumberExtensions::ToUIString(player->Level()));
  if (playerRankingLabel) playerRankingLabel->SetText(NumberExtensions::ToUIString(player->Trophies()));

  // The screen hands itself to each item and skill card as the click handler, whose methods are
  // OnItemClicked and OnSkillClicked below.
  if (itemEntryPrefab && gearContainer)
    if (auto items = player->EquippedItems())
      for (const auto& item : *items)
        SceneObjectUtils::SpawnPrefabAs<ItemCardView>(*itemEntryPrefab, gearContainer.Get()).InitReadOnly(item, this);
  if (skillEntryPrefab && skillsContainer)
    for (const auto& skill : player->EquippedSkills())
      if (skill)
        SceneObjectUtils::SpawnPrefabAs<SkillCardView>(*skillEntryPrefab, skillsContainer.Get())
            .InitReadOnly(skill, this);

  auto guild = player->Guild();
  // Without a guild the label is cleared, so no text from the template remains.
  if (guildNameLabel) guildNameLabel->SetText(guild ? UIUtils::GetFormattedGuildName(*guild) : std::string());
  if (guild && guildBannerWrapper && ProfileLinks::SpawnGuildBanner)
    ProfileLinks::SpawnGuildBanner(guild, *guildBannerWrapper);
}

void PlayerUI::OnItemClicked(const std::shared_ptr<Common::Item>& item) {
  if (ProfileLinks::ShowItemInfo) ProfileLinks::ShowItemInfo(item);
}

void PlayerUI::OnSkillClicked(const std::shared_ptr<Common::SkillInstance>& skill) {
  if (ProfileLinks::ShowSkillInfo) ProfileLinks::ShowSkillInfo(skill);
}

void PlayerUI::ShowGuildUI() {
  if (!player) return;
  auto guild = player->Guild();
  // No guild can appear as null, as the shared Empty guild or as an id of 0; none of them opens
  // the guild screen.
  if (!guild || guild == Common::Guild::Empty() || guild->Id == 0) return;
  if (ProfileLinks::ShowGuildInfo) ProfileLinks::ShowGuildInfo(guild);
}

void PlayerUI::ShowPVPLeaderboard() {
  if (ProfileLinks::ShowPVPLeaderboard) ProfileLinks::ShowPVPLeaderboard();
}

}  // namespace Orrindel::Client
