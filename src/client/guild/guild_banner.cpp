/*
 * Shows guild banners, runs the chooser that picks one, and sets the icon for a player's rank. A
 * chooser entry sends the picked definition as a global event with itself as sender; banners on
 * screen and the open chooser each listen for it while enabled. The chooser remembers the latest
 * pick and hands it to its callback on closing.
 */
#include "client/guild/guild_banner.h"

#include "base/log.h"
#include "client/collection/collection_links.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/guild/guild_links.h"
#include "client/guild/guild_ui.h"
#include "common/data/guild_banner_definition.h"
#include "common/data/tuning.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/guild.h"
#include "common/player/player.h"

namespace Orrindel::Client {

namespace {

using BannerPtr = std::shared_ptr<Common::GuildBannerDefinition>;

// Null when the event carries anything but a BannerPtr, so senders must pass exactly that type.
const BannerPtr* BannerOf(const std::any& data) { return std::any_cast<BannerPtr>(&data); }

}  // namespace

// ---- the banner

void GuildBanner::Init(std::shared_ptr<Common::Guild> shown, BannerPtr definition, bool showRod) {
  guild = std::move(shown);
  bannerDef = std::move(definition);
  auto player = GuildLinks::Player();
  // Worked out once here, so a banner already shown needs another Init after the player changes
  // guild.
  isPlayerGuild = guild && player && Common::Guild::Equals(guild, player->Guild());
  if (rodImage) rodImage->GetNode().SetActive(showRod);
  RefreshUI();
}

// An image without a picture would be a flat box: it stays clear until its picture is there.
void ShowPicture(Platform::Image& image, std::shared_ptr<const Platform::Sprite> picture) {
  // White leaves the picture's own colours unchanged. The test must come before the move below,
  // which empties the pointer.
  image.Colour = picture ? Platform::Color::White() : Platform::Color{1, 1, 1, 0};
  image.Picture = std::move(picture);
}

void GuildBanner::RefreshUI() {
  if (bannerImage) ShowPicture(*bannerImage, bannerDef ? CollectionLinks::TrySprite(bannerDef->Icon) : nullptr);
}

GuildBanner* GuildBanner::SpawnGuildBanner(const BannerPtr& bannerDef, Platform::Node& parent, bool showRod) {
  // Everything under the parent goes, so it should be a node that holds nothing but the banner.
  SceneObjectUtils::DestroyChildren(parent);
  auto& banner = SceneObjectUtils::SpawnPrefab<GuildBanner>(Template, &parent);
  // With no guild the banner is a preview, and OnChangedBanner lets it follow every pick.
  banner.Init(nullptr, bannerDef, showRod);
  return &banner;
}

GuildBanner* GuildBanner::SpawnGuildBanner(const std::shared_ptr<Common::Guild>& guild, Platform::Node& parent,
                                           bool showRod) {
  SceneObjectUtils::DestroyChildren(parent);
  auto& banner = SceneObjectUtils::SpawnPrefab<GuildBanner>(Template, &parent);
  banner.Init(guild, guild ? guild->Banner() : nullptr, showRod);
  return &banner;
}

void GuildBanner::OnEnabled() {
  Common::GlobalEventManager::Instance().AddListener(GuildUI::ChangedBannerEvent, Platform::HandleOf(this),
                                                     &GuildBanner::OnChangedBanner);
}

void GuildBanner::OnDisabled() {
  Common::GlobalEventManager::Instance().RemoveListener(GuildUI::ChangedBannerEvent, Platform::HandleOf(this),
                                                        &GuildBanner::OnChangedBanner);
}

void GuildBanner::OnChangedBanner(std::string_view, Object* sender, const std::any& data) {
  const BannerPtr* chosen = BannerOf(data);
  if (!chosen) return;
  // Null for any sender that is not a chooser entry; the pick then counts as one for the existing
  // guild.
  auto* entry = dynamic_cast<GuildBannerEntry*>(sender);
  // The founding form's chooser picks for a guild that does not exist yet: only guild-less previews follow.
  bool forNewGuild = entry && entry->ForNewGuild();
  // A preview takes every pick. The player's own guild takes one unless it is for a new guild, and
  // another guild's banner keeps its picture.
  if (!guild) {
    bannerDef = *chosen;
  } else if (isPlayerGuild && !forNewGuild) {
    bannerDef = *chosen;
    // The shared placeholder of "no guild" is never written to.
    if (guild != Common::Guild::Empty() && guild->Id != 0) guild->SetBanner(*chosen);
  }
  RefreshUI();
}

// ---- the chooser's entry

void GuildBannerEntry::Init(BannerPtr definition) {
  bannerDef = std::move(definition);
  if (icon && bannerDef) ShowPicture(*icon, CollectionLinks::Sprite(bannerDef->Icon));
}

void GuildBannerEntry::SelectBanner() {
  if (!bannerDef) return;
  // The sender matters: listeners ask this entry whether the pick is for a new guild.
  Common::GlobalEventManager::Instance().SendEvent(GuildUI::ChangedBannerEvent, this, bannerDef);
}

bool GuildBannerEntry::ForNewGuild() const {
  // The nearest chooser above the entry answers. Outside a chooser the result is false, so the
  // pick applies to the player's guild.
  for (Platform::Node* at = GetNode().Parent(); at; at = at->Parent())
    if (auto* popup = at->Find<GuildBannerPopup>()) return popup->ForNewGuild();
  return false;
}

// ---- the chooser

void GuildBannerPopup::Init(const BannerPtr& bannerDef, Callback callback, bool newGuild) {
  // Closing without a pick therefore returns the banner the chooser was opened with.
  selectedBanner = bannerDef;
  cb = std::move(callback);
  forNewGuild = newGuild;
  // The definition overload makes this a guild-less preview, so it changes with each tap on an
  // entry.
  if (guildBannerWrapper) GuildBanner::SpawnGuildBanner(bannerDef, *guildBannerWrapper, true);
  const auto& sheet = Common::Tuning::Current()->GuildBanners;
  if (!sheet || !bannerEntryContainer || !bannerEntryPrefab) return;
  // Entries are added without clearing the container, so Init should run once per chooser.
  for (const auto& [id, banner] : *sheet)
    SceneObjectUtils::SpawnPrefabAs<GuildBannerEntry>(*bannerEntryPrefab, bannerEntryContainer.Get()).Init(banner);
}

void GuildBannerPopup::Close() {
  // The exchange empties the member before the call, so closing again, even from inside the
  // callback, does not run it twice.
  if (auto callback = std::exchange(cb, nullptr)) callback(selectedBanner);
  UIPopup::Close();
}

void GuildBannerPopup::OnEnabled() {
  UIPopup::OnEnabled();
  Common::GlobalEventManager::Instance().AddListener(GuildUI::ChangedBannerEvent, Platform::HandleOf(this),
                                                     &GuildBannerPopup::OnChangedBanner);
}

void GuildBannerPopup::OnDisabled() {
  // The reverse of OnEnabled: the listener goes first and the base class is disabled last.
  Common::GlobalEventManager::Instance().RemoveListener(GuildUI::ChangedBannerEvent, Platform::HandleOf(this),
                                                        &GuildBannerPopup::OnChangedBanner);
  UIPopup::OnDisabled();
}

void GuildBannerPopup::OnChangedBanner(std::string_view, Object*, const std::any& data) {
  if (const BannerPtr* chosen = BannerOf(data)) selectedBanner = *chosen;
}

// ---- the rank icon

void GuildStatusIcon::Init(const Common::Player& player) {
  if (!icon) return;
  const auto& membership = player.GuildMembership;
  // Only a leader or an officer of a real guild has an icon; a plain member gets none.
  bool ranked = membership && player.Guild() != Common::Guild::Empty() &&
                (membership->Status == Common::GuildMemberStatus::Leader ||
                 membership->Status == Common::GuildMemberStatus::Officer);
  // Set both ways, so a demotion hides the icon and a later promotion brings it back.
  icon->GetNode().SetActive(ranked);
  if (!ranked) return;
  icon->Picture = CollectionLinks::TrySprite(
      membership->Status == Common::GuildMemberStatus::Leader ? LeaderIconSpriteName : OfficerIconSpriteName);
  icon->SetEnabled(true);
}

}  // namespace Orrindel::Client
