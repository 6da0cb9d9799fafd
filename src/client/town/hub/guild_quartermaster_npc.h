// The guild's quartermaster keeps the town's news: he waves while the server has news the player has not
// opened, and opens them when tapped outside the tutorial. Opening the news from the bulletin board quiets
// him as well.
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <tuple>

#include "client/battle/world_targets.h"
#include "client/session/social/news_marker.h"
#include "client/town/hub/town_npc.h"

namespace Orrindel::Client {

class GuildQuartermasterNPC : public TownNPC, public IClickableCharacterView {
 public:
  static constexpr std::string_view NewsViewedEvent = NewsMarker::NewsViewedEvent;

  std::string onClickAudioClip;  // a sound id; empty: silent

  static constexpr auto Fields() {
    return std::tuple_cat(TownNPC::Fields(),
                          std::tuple{Field{"onClickAudioClip", &GuildQuartermasterNPC::onClickAudioClip}});
  }

  void Init(WorldController& worldController) override;
  void HandleClick() override;
  // Stores the server's news date as read and stops waving.
  void OnNewsViewed();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnNewsViewedEvent(std::string_view name, Object* sender, const std::any& data);
};

}  // namespace Orrindel::Client
