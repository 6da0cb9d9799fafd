// Whether the player has news to read, and the marking of news as read. The town's quartermaster shows a marker
// while the server's news date (from the last handshake's settings) is later than the one stored when the
// player last opened the news; opening them from the quartermaster or the bulletin board stores it.
#pragma once

#include <string>

namespace Orrindel::Client {

struct NewsMarker {
  static constexpr const char* NewsViewedEvent = "NewsNPC:NewsViewed";
  static constexpr const char* LastUpdatedAtKey = "news.last_updated_at";
  static constexpr const char* MarkerEmote = "npc_quest_reward";

  // Strictly later: a stored date equal to the server's shows nothing; never stored reads as the minimum date.
  static bool HasUnreadNews();
  // Stores the server's news date as the one last opened.
  static void StoreNewsViewed();
  // The quartermaster's tap: outside the tutorial, opens the news popup (replacing an open one) and plays
  // `tapSound`; false when the tutorial held it and nothing happened. The caller then marks the news viewed.
  static bool OpenNews(const std::string& tapSound);
};

}  // namespace Orrindel::Client
