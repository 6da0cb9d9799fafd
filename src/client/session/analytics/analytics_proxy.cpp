/*
 * Hands analytics calls to the delivery component after the two adapters have turned names and
 * values into the service's form. Each call fetches the component anew and is dropped when there
 * is none, so callers need no check of their own. A session spans three calls: the start queues an
 * event and records its time, the end is only stored, and a later call queues the stored end for
 * sending.
 */
#include "client/session/analytics/analytics_proxy.h"

#include "client/session/analytics/analytics_module.h"
#include "client/session/analytics/mixpanel_component.h"
#include "client/session/analytics/service_links.h"
#include "common/player/player.h"

namespace Orrindel::Client {

namespace {

// The player's level, gold and gems, in that order, as numbers.
Json PlayerStanding(const Common::Player& player) {
  const auto& fields = AnalyticsModule::Get().Player;
  Json properties = Json::MakeObject();
  properties.Set(fields.CharacterLevel.Name, player.Level());
  properties.Set(fields.Gold.Name, player.Gold());
  properties.Set(fields.Gems.Name, player.Gems());
  return properties;
}

// The delivery component, made on first use; none while no session runs (it is quitting, or has not started).
MixpanelComponent* Component() {
  // An empty SessionAlive link counts as no session; it is tested first because calling an empty
  // std::function throws.
  if (!ServiceLinks::SessionAlive || !ServiceLinks::SessionAlive()) return nullptr;
  return MixpanelComponent::Instance();
}

}  // namespace

MixpanelAnalyticsProxy::MixpanelAnalyticsProxy()
    : analyticsPropertyAdapter(std::make_shared<MixpanelAnalyticsPropertyFieldNameAdapter>()) {}

void MixpanelAnalyticsProxy::Track(const AnalyticsEvent& analyticsEvent, bool batch) {
  MixpanelComponent* component = Component();
  if (!component) return;
  component->Track(analyticsFieldNameAdapter.Adapt(analyticsEvent),
                   analyticsPropertyAdapter.Adapt(analyticsEvent.Properties), batch);
}

void MixpanelAnalyticsProxy::SetProperty(const AnalyticsProperty& analyticsProperty) {
  MixpanelComponent* component = Component();
  if (!component) return;
  Json profile = Json::MakeObject();
  profile.Set(analyticsFieldNameAdapter.Adapt(analyticsProperty),
              analyticsPropertyAdapter.Adapt(analyticsProperty.Value));
  component->UpdateUserProfile(profile);
}

void MixpanelAnalyticsProxy::SetProperties(const std::vector<AnalyticsProperty>& analyticsProperties) {
  MixpanelComponent* component = Component();
  if (!component) return;
  component->UpdateUserProfile(analyticsPropertyAdapter.Adapt(analyticsProperties));
}

void MixpanelAnalyticsProxy::SetUserId(uint32_t userId) {
  MixpanelComponent* component = Component();
  if (!component) return;
  component->Identify(std::to_string(userId));
}

void MixpanelAnalyticsProxy::StartSession() {
  MixpanelComponent* component = Component();
  auto player = ServiceLinks::Player();
  if (!component || !player) return;
  // The start joins the pending list (batch is true), so it may leave with later events rather
  // than at once.
  component->Track(analyticsFieldNameAdapter.Adapt(AnalyticsModule::Get().Session.Start), PlayerStanding(*player),
                   true);
  // StoreSessionEnd subtracts this time to get the duration: a start stored at 1000 and an end at
  // 1600 give 600 seconds.
  component->StoreSessionStart();
}

void MixpanelAnalyticsProxy::StoreSessionEnd() {
  MixpanelComponent* component = Component();
  auto player = ServiceLinks::Player();
  if (!component || !player) return;
  // Nothing is sent here. The component adds the time itself, and the event keeps that time when
  // EndSession queues it later.
  component->StoreSessionEnd(analyticsFieldNameAdapter.Adapt(AnalyticsModule::Get().Session.End),
                             PlayerStanding(*player));
}

void MixpanelAnalyticsProxy::EndSession() {
  if (MixpanelComponent* component = Component()) component->EndSession();
}

}  // namespace Orrindel::Client
