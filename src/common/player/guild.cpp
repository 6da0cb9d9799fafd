/*
 * Resolves a guild's banner against the current tuning, supplies the shared guild for players
 * without one, and compares guilds that may be null. Only the banner's id is stored.
 */
#include "common/player/guild.h"

#include "common/data/guild_banner_definition.h"
#include "common/data/tuning.h"
#include "common/player/player.h"

namespace Orrindel::Common {

const std::shared_ptr<Guild>& Guild::Empty() {
  static const std::shared_ptr<Guild> empty = [] {
    auto guild = std::make_shared<Guild>();
    guild->Name = "No Guild";
    guild->CreatedAt = DateTime::UtcNow();
    // A present but empty list, as opposed to an absent one.
    guild->Members.emplace();
    return guild;
  }();
  return empty;
}

std::shared_ptr<GuildBannerDefinition> Guild::Banner() const {
  const auto& banners = Tuning::Current()->GuildBanners;
  if (bannerDefId)
    if (auto banner = Tuning::TryGetDefById(banners, bannerDefId)) return banner;
  // Reached with no id or an unknown one; the fallback below dereferences the sheet.
  if (!banners) throw NullReferenceError("The tuning document has no guild banners.");
  return banners->empty() ? nullptr : banners->begin()->second;
}

// Null clears the id, after which Banner falls back to the sheet's first entry.
void Guild::SetBanner(const std::shared_ptr<GuildBannerDefinition>& banner) {
  bannerDefId = banner ? std::optional<std::string>(banner->Id) : std::nullopt;
}

bool Guild::Equals(const std::shared_ptr<Guild>& a, const std::shared_ptr<Guild>& b) {
  if (!a || !b) return !a && !b;
  return *a == *b;
}

}  // namespace Orrindel::Common
