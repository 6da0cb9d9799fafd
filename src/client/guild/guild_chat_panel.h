// The guild chat's list and its small input: the panel that lists the guild manager's messages (rebuilt each
// time it is enabled and on a join, one row added per message received), the row of one message, and a text
// popup that sends what is typed. Other players' names and messages are shown literally.
#pragma once

#include <memory>
#include <tuple>

#include "client/framework/ui/ui_popup.h"
#include "client/guild/guild_records.h"
#include "platform/animation/animator.h"
#include "platform/assets/template.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text/label.h"
#include "platform/ui/text/text_field.h"

namespace Orrindel::Client {

class ChatMessageEntry : public Platform::Component {
 public:
  Platform::Handle<Platform::Label> authorLabel, messageLabel, timestampLabel;
  static constexpr auto Fields() {
    using T = ChatMessageEntry;
    return std::tuple{Field{"authorLabel", &T::authorLabel}, Field{"messageLabel", &T::messageLabel},
                      Field{"timestampLabel", &T::timestampLabel}};
  }

  // An entry without an author shows an empty author.
  void Init(const ChatMessage& message);
};

class GuildChatPanel : public Platform::Component {
 public:
  Platform::Handle<Platform::Node> chatMessageContainer;
  std::shared_ptr<const Platform::Template> chatMessageThemPrefab, chatMessageYouPrefab;
  Platform::Handle<Platform::ScrollView> scrollContent;

  static constexpr auto Fields() {
    using T = GuildChatPanel;
    return std::tuple{Field{"chatMessageContainer", &T::chatMessageContainer},
                      Field{"chatMessageThemPrefab", &T::chatMessageThemPrefab},
                      Field{"chatMessageYouPrefab", &T::chatMessageYouPrefab},
                      Field{"scrollContent", &T::scrollContent}};
  }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Rebuild();
  void AddRow(const std::shared_ptr<BaseChatEntry>& entry);
  void OnChatEntry(const std::shared_ptr<BaseChatEntry>& entry);
  void OnJoinedGuild(const JoinedGuildEventArgs& args);
  // After the frame's layout has the new row: the list's bottom.
  Platform::Routine ScrollToNewest();
};

class ChatInputPopup : public UIPopup {
 public:
  Platform::Handle<Platform::TextField> inputField;
  static constexpr auto Fields() {
    return std::tuple_cat(UIPopup::Fields(), std::tuple{Field{"inputField", &ChatInputPopup::inputField}});
  }

  // Sends the field's text exactly as typed, then closes.
  void SendChatMessage();
  // Plays "close" and goes once it has played.
  void ClosePopup();
};

}  // namespace Orrindel::Client
