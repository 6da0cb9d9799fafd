/*
 * Fills the popup from a message, reports it as seen and claims its rewards on request. Both
 * server calls capture the shared message, so their replies can still update the player or the
 * message after the popup is gone; only the button text needs the popup. A claim reply is
 * announced by a global event, which lets the inbox entry of that message show it.
 */
#include "client/session/social/message_popup.h"

#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/utils/text_utils.h"
#include "client/framework/widgets/widget_seams.h"
#include "client/net/server_request_manager.h"
#include "client/net/session_records.h"
#include "client/session/analytics/service_links.h"
#include "client/session/social/messaging_ui.h"
#include "common/data/resource_definition.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"
#include "platform/ui/image.h"

namespace Orrindel::Client {

namespace {

constexpr const char* ClaimText = "Claim";
constexpr const char* ClaimedText = "Claimed";

void FillRewardRow(Platform::Node& row, const Common::ResourceAmount& resource) {
  // When set, the hook fills the row alone and the lookup below is skipped.
  if (MessagePopup::InitRewardRow) {
    MessagePopup::InitRewardRow(row, resource);
    return;
  }
  // The resource id is the fallback sprite name, used when there is no definition or its icon is
  // empty.
  std::string iconName = resource.Id.value_or("");
  if (auto definition = resource.Definition(); definition && !definition->Icon.empty()) iconName = definition->Icon;
  if (Platform::Node* icon = row.FindChild("Icon"))
    if (auto* image = icon->Find<Platform::Image>()) image->Picture = WidgetSeams::FindSprite(iconName);
  if (Platform::Node* quantity = row.FindChild("Quantity"))
    if (auto* label = quantity->Find<Platform::Label>())
      label->SetText(NumberExtensions::ToUIString(resource.Quantity));
}

}  // namespace

void MessagePopup::Init(std::shared_ptr<Common::PlayerMessage> shown) {
  message = std::move(shown);
  if (!message) return;
  if (titleLabel) titleLabel->SetText(message->Title);
  if (bodyLabel) bodyLabel->SetText(message->Body);
  if (message->HasRewards()) {
    // Rewards is dereferenced on the strength of HasRewards, while Resources has its own test.
    // Without resources no rows appear, but the button and container are still set up.
    if (rewardPrefab && rewardsContainer && message->Rewards->Resources)
      for (const Common::ResourceAmount& resource : *message->Rewards->Resources)
        FillRewardRow(SceneObjectUtils::SpawnPrefab(*rewardPrefab, rewardsContainer.Get()), resource);
    bool claimed = message->ClaimedRewards();
    if (claimButton) claimButton->SetInteractable(!claimed);
    if (claimButtonLabel) claimButtonLabel->SetText(claimed ? ClaimedText : ClaimText);
    if (rewardsContainerGO) rewardsContainerGO->SetActive(true);
  }
  // Every opening marks it seen again; the model follows on the reply, even after the popup has gone.
  ServerRequestManager* server = ServiceLinks::Requests();
  if (!server) return;
  server->MarkMessageAsSeen(*message, [message = message](const StatusResponse&) {
    if (auto player = ServiceLinks::Player()) player->MarkMessageAsSeen(message);
  });
}

void MessagePopup::ClaimRewards() {
  if (!message || message->ClaimedRewards()) return;
  // Disabled before the request goes out: the message changes only when the reply arrives, so the
  // test above would not stop a second tap in between.
  if (claimButton) claimButton->SetInteractable(false);
  ServerRequestManager* server = ServiceLinks::Requests();
  if (!server) return;
  auto self = Platform::HandleOf(this);
  server->ClaimMessageRewards(*message, [self, message = message](const ClaimMessageRewardsResponse& reply) {
    if (auto player = ServiceLinks::Player(); player && reply.Resources) player->UpdateResources(*reply.Resources);
    // Written before the event is sent, so listeners already find the claim time on the shared
    // message.
    message->ClaimedAt = reply.ClaimedAt;
    if (self && self->claimButtonLabel) self->claimButtonLabel->SetText(ClaimedText);
    // The sender is null once the popup is gone, so listeners must identify the claim by the
    // message passed as data.
    Common::GlobalEventManager::Instance().SendEvent(MessagingUI::ClaimedMessageRewardsEvent, self.Get(), message);
  });
}

}  // namespace Orrindel::Client
