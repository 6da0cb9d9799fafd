/*
 * Requests the player's messages on the first frame and spawns an entry for each one in the reply.
 * A tapped entry hands its own message object to the popup. Claims come back through a global
 * event that an entry hears only while enabled, and it updates its claimed label when the ids
 * match.
 */
#include "client/session/social/messaging_ui.h"

#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/utils/text_utils.h"
#include "client/net/server_request_manager.h"
#include "client/net/session_records.h"
#include "client/session/analytics/service_links.h"
#include "client/session/social/message_popup.h"
#include "common/foundation/global_event_manager.h"

namespace Orrindel::Client {

void MessageEntry::Init(std::shared_ptr<Common::PlayerMessage> shown) {
  message = std::move(shown);
  if (!message) return;
  if (rewardsIconGO) rewardsIconGO->SetActive(message->HasRewards());
  if (claimedLabelGO) claimedLabelGO->SetActive(message->ClaimedRewards());
  if (newLabelGO) newLabelGO->SetActive(message->IsNew());
  if (titleLabel) titleLabel->SetText(message->Title);
  if (receivedAtLabel) receivedAtLabel->SetText(TimeUtils::ToRelativeDateString(message->CreatedAt));
}

void MessageEntry::ShowMessagePopup() {
  UIManager* ui = UIManager::Instance();
  if (!ui || !message) return;
  ui->SpawnPopup<MessagePopup>(MessagePopup::Template, true).Init(message);
  // Hidden at once, without waiting for the server's reply to the seen request.
  if (newLabelGO) newLabelGO->SetActive(false);
}

// Must mirror OnDisabled with the same event, handle and method, so that each registration is
// taken back.
void MessageEntry::OnEnabled() {
  Common::GlobalEventManager::Instance().AddListener(MessagingUI::ClaimedMessageRewardsEvent, Platform::HandleOf(this),
                                                     &MessageEntry::OnClaimedMessageRewards);
}

void MessageEntry::OnDisabled() {
  Common::GlobalEventManager::Instance().RemoveListener(
      MessagingUI::ClaimedMessageRewardsEvent, Platform::HandleOf(this), &MessageEntry::OnClaimedMessageRewards);
}

void MessageEntry::OnClaimedMessageRewards(std::string_view, Object*, const std::any& data) {
  // The pointer form of any_cast gives null on another type instead of throwing. The type must
  // match exactly what MessagePopup::ClaimRewards sends, so change both together.
  const auto* claimed = std::any_cast<std::shared_ptr<Common::PlayerMessage>>(&data);
  // Every enabled entry hears every claim, so the id picks out the one concerned.
  if (!claimed || !*claimed || !message || (*claimed)->Id != message->Id) return;
  if (claimedLabelGO) claimedLabelGO->SetActive(true);
}

void MessagingUI::OnFirstFrame() {
  ServerRequestManager* server = ServiceLinks::Requests();
  if (!server) return;
  auto self = Platform::HandleOf(this);
  server->GetPlayerMessages([self](const PlayerMessagesResponse& reply) {
    if (!self || !reply.Messages || !self->messagePrefab || !self->messagesContainer) return;
    for (const auto& message : *reply.Messages)
      SceneObjectUtils::SpawnPrefabAs<MessageEntry>(*self->messagePrefab, self->messagesContainer.Get()).Init(message);
  });
}

}  // namespace Orrindel::Client
