/*
 * Keeps the guild chat list in step with the running guild manager and passes typed text back to
 * it. While the panel is enabled it listens for new entries and for joins: an entry adds one row,
 * a join rebuilds the list from the manager's entries, and both end in a delayed scroll to the
 * bottom. The input popup never touches the list; it hands its text to the manager and closes.
 */
#include "client/guild/guild_chat_panel.h"

#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/utils/text_utils.h"
#include "client/guild/guild_links.h"
#include "client/guild/guild_manager.h"
#include "client/guild/guild_text.h"
#include "common/player/player.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"

namespace Orrindel::Client {

// ---- a row

void ChatMessageEntry::Init(const ChatMessage& message) {
  if (messageLabel) messageLabel->SetText(GuildText::Literal(message.Message));
  if (authorLabel) authorLabel->SetText(message.Player ? GuildText::Literal(message.Player->Name()) : std::string());
  if (timestampLabel) timestampLabel->SetText(TimeUtils::RelativeUTCDate(message.CreatedAt));
}

// ---- the list

void GuildChatPanel::OnEnabled() {
  if (GuildManager* manager = GuildManager::Running()) {
    manager->ChatEntryReceivedEvent.Add(Platform::HandleOf(this), &GuildChatPanel::OnChatEntry);
    manager->JoinedGuildEvent.Add(Platform::HandleOf(this), &GuildChatPanel::OnJoinedGuild);
  }
  // Messages that came while the panel was disabled raised no row, so the list is read afresh from
  // the manager.
  Rebuild();
}

void GuildChatPanel::OnDisabled() {
  if (GuildManager* manager = GuildManager::Running()) {
    manager->ChatEntryReceivedEvent.Remove(Platform::HandleOf(this), &GuildChatPanel::OnChatEntry);
    manager->JoinedGuildEvent.Remove(Platform::HandleOf(this), &GuildChatPanel::OnJoinedGuild);
  }
}

void GuildChatPanel::Rebuild() {
  if (chatMessageContainer) SceneObjectUtils::DestroyChildren(*chatMessageContainer);
  if (GuildManager* manager = GuildManager::Running())
    for (const auto& entry : manager->ChatEntries()) AddRow(entry);
  StartRoutine(ScrollToNewest());
}

void GuildChatPanel::OnChatEntry(const std::shared_ptr<BaseChatEntry>& entry) {
  AddRow(entry);
  StartRoutine(ScrollToNewest());
}

void GuildChatPanel::OnJoinedGuild(const JoinedGuildEventArgs&) { Rebuild(); }

// Entries that are not a ChatMessage get no row. A message without an author, or seen while there
// is no local player, counts as someone else's.
void GuildChatPanel::AddRow(const std::shared_ptr<BaseChatEntry>& entry) {
  auto* message = dynamic_cast<ChatMessage*>(entry.get());
  if (!message || !chatMessageContainer) return;
  auto local = GuildLinks::Player();
  bool mine = local && message->Player && message->Player->Id == local->Id;
  const auto& source = mine ? chatMessageYouPrefab : chatMessageThemPrefab;
  if (!source) return;
  SceneObjectUtils::SpawnPrefabAs<ChatMessageEntry>(*source, chatMessageContainer.Get()).Init(*message);
}

Platform::Routine GuildChatPanel::ScrollToNewest() {
  co_await Platform::NextFrame();
  // The list's size must include the new row before its bottom can be found.
  if (auto* canvas = GetNode().FindUp<Platform::Canvas>()) canvas->Layout();
  // A vertical position of 0 is the bottom; the horizontal one is kept as it was.
  if (scrollContent) scrollContent->SetNormalizedPosition({scrollContent->NormalizedPosition().X, 0});
}

// ---- the input popup

void ChatInputPopup::SendChatMessage() {
  // A missing field sends an empty text; without a running manager the popup just closes.
  if (GuildManager* manager = GuildManager::Running()) manager->SendChatMessage(inputField ? inputField->Text() : "");
  ClosePopup();
}

void ChatInputPopup::ClosePopup() { Close(); }

}  // namespace Orrindel::Client
