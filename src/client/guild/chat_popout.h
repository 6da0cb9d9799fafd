// The guild chat's pop-out on the town HUD: the player's guild with its banner and the player's rank, buttons to
// the guild and roster screens, a count of messages that came while it was closed, and the on-screen keyboard
// through which a message is sent. The chat list inside it is a GuildChatPanel. Created and destroyed with the
// HUD, which spawns the template "ui/chat/chat_popout"; it starts closed with a count of 0.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "base/object.h"
#include "client/framework/widgets/notification_dot.h"
#include "client/guild/guild_banner.h"
#include "client/guild/guild_records.h"
#include "platform/animation/animator.h"
#include "platform/scene/component.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Platform {
class ScreenKeyboard;
}
namespace Orrindel::Common {
class Dungeon;
}

namespace Orrindel::Client {

class ChatPopout : public Platform::Component {
 public:
  static constexpr const char* Template = "ui/chat/chat_popout";

  Platform::Handle<Platform::Animator> animator;  // triggers "open" and "close"
  Platform::Handle<Platform::Node> guildBannerWrapper;
  Platform::Handle<Platform::Label> guildNameLabel;
  Platform::Handle<GuildStatusIcon> guildStatusIcon;
  Platform::Handle<NotificationDot> messagesNotificationDot;
  Platform::Handle<Platform::Node> arrowTransform;
  Platform::Handle<Platform::Node> guildInfoButtonGO, guildRosterButtonGO, guildChatButtonGO;
  // Shown in place of the empty message list to a player without a guild.
  Platform::Handle<Platform::Node> noGuildHintGO;

  static constexpr auto Fields() {
    using T = ChatPopout;
    return std::tuple{Field{"animator", &T::animator},
                      Field{"guildBannerWrapper", &T::guildBannerWrapper},
                      Field{"guildNameLabel", &T::guildNameLabel},
                      Field{"guildStatusIcon", &T::guildStatusIcon},
                      Field{"messagesNotificationDot", &T::messagesNotificationDot},
                      Field{"arrowTransform", &T::arrowTransform},
                      Field{"guildInfoButtonGO", &T::guildInfoButtonGO},
                      Field{"guildRosterButtonGO", &T::guildRosterButtonGO},
                      Field{"guildChatButtonGO", &T::guildChatButtonGO},
                      Field{"noGuildHintGO", &T::noGuildHintGO}};
  }

  // Trims the keyboard's text and drops every character that is not a letter, punctuation, a symbol, a digit or
  // a space; what is left is sent when not empty.
  static std::string FilterMessage(std::string_view typed);

  void TogglePopout();
  void ClosePopout();
  void OpenGuildUI();
  void OpenGuildRosterUI();
  void OpenChatKeyboard();
  // Outside a Social dungeon the guild and roster buttons are hidden. Nothing calls it yet.
  void Init(const Common::Dungeon& dungeon);
  void UpdateUI();

  bool Opened() const { return opened; }
  int NewMessages() const { return messagesNotificationDot ? messagesNotificationDot->Value() : 0; }

 protected:
  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisabled() override;

 private:
  void OnChatEntry(const std::shared_ptr<BaseChatEntry>& entry);
  void OnJoinedGuild(const JoinedGuildEventArgs& args);
  void OnPromoted(std::string_view name, Object* sender, const std::any& data);

  bool opened = false;
  std::shared_ptr<Platform::ScreenKeyboard> keyboard;
};

}  // namespace Orrindel::Client
