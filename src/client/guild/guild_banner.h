// The small widgets every screen that shows a guild uses: the guild banner (a picture on an optional rod), the
// banner chooser with its entries, and the rank icon of a leader or officer. Banners keep each other in step
// through "GuildUI:ChangedBanner" on the global bus, whose argument is the chosen banner definition. Each lives
// in the screen row or screen that spawned it.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <tuple>

#include "base/object.h"
#include "client/framework/ui/ui_popup.h"
#include "platform/assets/template.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"

namespace Orrindel::Common {
class Guild;
class GuildBannerDefinition;
class Player;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

// Shows the picture, or nothing at all without one.
void ShowPicture(Platform::Image& image, std::shared_ptr<const Platform::Sprite> picture);

class GuildBanner : public Platform::Component {
 public:
  static constexpr const char* Template = "ui/guilds/guild_banner";

  Platform::Handle<Platform::Image> bannerImage, rodImage;

  static constexpr auto Fields() {
    using T = GuildBanner;
    return std::tuple{Field{"bannerImage", &T::bannerImage}, Field{"rodImage", &T::rodImage}};
  }

  // No guild: a preview that follows every banner choice (of the founding form's chooser too).
  void Init(std::shared_ptr<Common::Guild> guild, std::shared_ptr<Common::GuildBannerDefinition> bannerDef,
            bool showRod);
  void RefreshUI();

  // Destroy the parent's children and spawn a banner there: a guild-less preview of the definition, or a guild's
  // own banner (its stored one, else the sheet's first).
  static GuildBanner* SpawnGuildBanner(const std::shared_ptr<Common::GuildBannerDefinition>& bannerDef,
                                       Platform::Node& parent, bool showRod);
  static GuildBanner* SpawnGuildBanner(const std::shared_ptr<Common::Guild>& guild, Platform::Node& parent,
                                       bool showRod);

  const std::shared_ptr<Common::GuildBannerDefinition>& BannerDef() const { return bannerDef; }
  const std::shared_ptr<Common::Guild>& GetGuild() const { return guild; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnChangedBanner(std::string_view name, Object* sender, const std::any& data);

  std::shared_ptr<Common::Guild> guild;
  std::shared_ptr<Common::GuildBannerDefinition> bannerDef;
  bool isPlayerGuild = false;
};

// One choice of the chooser; tapping it announces its banner.
class GuildBannerEntry : public Platform::Component {
 public:
  Platform::Handle<Platform::Image> icon;
  static constexpr auto Fields() { return std::tuple{Field{"icon", &GuildBannerEntry::icon}}; }

  void Init(std::shared_ptr<Common::GuildBannerDefinition> bannerDef);
  void SelectBanner();
  // Whether the chooser this entry belongs to picks the banner of a guild not founded yet.
  bool ForNewGuild() const;
  const std::shared_ptr<Common::GuildBannerDefinition>& BannerDef() const { return bannerDef; }

 private:
  std::shared_ptr<Common::GuildBannerDefinition> bannerDef;
};

class GuildBannerPopup : public UIPopup {
 public:
  static constexpr const char* Template = "ui/guilds/guild_banner_popup";
  using Callback = std::function<void(const std::shared_ptr<Common::GuildBannerDefinition>&)>;

  Platform::Handle<Platform::Node> guildBannerWrapper, bannerEntryContainer;
  std::shared_ptr<const Platform::Template> bannerEntryPrefab;

  static constexpr auto Fields() {
    using T = GuildBannerPopup;
    return std::tuple_cat(UIPopup::Fields(), std::tuple{Field{"guildBannerWrapper", &T::guildBannerWrapper},
                                                        Field{"bannerEntryContainer", &T::bannerEntryContainer},
                                                        Field{"bannerEntryPrefab", &T::bannerEntryPrefab}});
  }

  // `forNewGuild`: the founding form's chooser, whose choice reaches only the guild-less previews.
  void Init(const std::shared_ptr<Common::GuildBannerDefinition>& bannerDef, Callback callback,
            bool forNewGuild = false);
  // Hands the banner selected last to the callback, once, then closes.
  void Close() override;

  const std::shared_ptr<Common::GuildBannerDefinition>& SelectedBanner() const { return selectedBanner; }
  bool ForNewGuild() const { return forNewGuild; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnChangedBanner(std::string_view name, Object* sender, const std::any& data);

  std::shared_ptr<Common::GuildBannerDefinition> selectedBanner;
  Callback cb;
  bool forNewGuild = false;
};

// The rank mark of a leader or officer; hidden for a member and for a player without a guild.
class GuildStatusIcon : public Platform::Component {
 public:
  static constexpr const char* LeaderIconSpriteName = "guild_leader_icon";
  static constexpr const char* OfficerIconSpriteName = "guild_officer_icon";

  Platform::Handle<Platform::Image> icon;
  static constexpr auto Fields() { return std::tuple{Field{"icon", &GuildStatusIcon::icon}}; }

  void Init(const Common::Player& player);
};

}  // namespace Orrindel::Client
