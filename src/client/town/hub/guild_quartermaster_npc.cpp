/*
 * Shows an emote while there is unread news and clears it once the news is viewed. A click that
 * opens the news and the viewed event from elsewhere both end in OnNewsViewed, and the listener
 * exists only between OnEnabled and OnDisabled.
 */
#include "client/town/hub/guild_quartermaster_npc.h"

#include "common/data/emote_definition.h"
#include "common/data/tuning.h"
#include "common/foundation/global_event_manager.h"

namespace Orrindel::Client {

void GuildQuartermasterNPC::Init(WorldController& worldController) {
  TownNPC::Init(worldController);
  // Checked after the base Init, since the object may be destroyed by then.
  if (IsDestroyed() || !NewsMarker::HasUnreadNews()) return;
  SetEmote(Common::Tuning::GetDefById(Common::Tuning::Current()->Emotes, NewsMarker::MarkerEmote));
}

void GuildQuartermasterNPC::HandleClick() {
  if (!NewsMarker::OpenNews(onClickAudioClip)) return;  // held by the tutorial
  OnNewsViewed();
}

void GuildQuartermasterNPC::OnNewsViewed() {
  NewsMarker::StoreNewsViewed();
  SetEmote(nullptr);
}

void GuildQuartermasterNPC::OnEnabled() {
  TownNPC::OnEnabled();
  Common::GlobalEventManager::Instance().AddListener(NewsViewedEvent, this, &GuildQuartermasterNPC::OnNewsViewedEvent);
}

void GuildQuartermasterNPC::OnDisabled() {
  // Names the same event, object and method as the add, in mirrored order around the base call.
  Common::GlobalEventManager::Instance().RemoveListener(NewsViewedEvent, this,
                                                        &GuildQuartermasterNPC::OnNewsViewedEvent);
  TownNPC::OnDisabled();
}

void GuildQuartermasterNPC::OnNewsViewedEvent(std::string_view, Object*, const std::any&) { OnNewsViewed(); }

}  // namespace Orrindel::Client
