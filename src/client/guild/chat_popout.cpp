/*
 * Keeps the pop-out in step with guild events while it is enabled, and turns keyboard input into
 * chat messages. UpdateUI redraws everything that depends on the guild, on the first frame and
 * after joining one. The open flag decides whether an incoming entry raises the unread count, and
 * OnFrame polls the keyboard until it is cancelled or done.
 */
#include "client/guild/chat_popout.h"

#include "base/text.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/guild/guild_links.h"
#include "client/guild/guild_manager.h"
#include "client/guild/guild_roster_ui.h"
#include "client/guild/guild_text.h"
#include "client/guild/guild_ui.h"
#include "common/data/dungeon_definition.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"
#include "common/simulation/dungeon.h"
#include "platform/text/screen_keyboard.h"

namespace Orrindel::Client {

std::string ChatPopout::FilterMessage(std::string_view typed) {
  std::string kept;
  for (char32_t c : DecodeUtf8(TrimUnicode(typed))) {
    UnicodeCategory category = CategoryOf(c);
    // Only the plain space passes among the blanks, so a tab inside the text vanishes without a
    // replacement: "a", tab, "b 1!" becomes "ab 1!".
    if (c == U' ' || category == UnicodeCategory::Letter || category == UnicodeCategory::Punctuation ||
        category == UnicodeCategory::Symbol || category == UnicodeCategory::Number)
      AppendUtf8(kept, c);
  }
  return kept;
}

void ChatPopout::OnEnabled() {
  // Without a running manager the two chat events stay unbound until the next enable; the
  // promotion event below does not depend on it.
  if (GuildManager* manager = GuildManager::Running()) {
    manager->ChatEntryReceivedEvent.Add(Platform::HandleOf(this), &ChatPopout::OnChatEntry);
    manager->JoinedGuildEvent.Add(Platform::HandleOf(this), &ChatPopout::OnJoinedGuild);
  }
  Common::GlobalEventManager::Instance().AddListener(GuildUI::PromotedGuildMemberEvent, Platform::HandleOf(this),
                                                     &ChatPopout::OnPromoted);
}

void ChatPopout::OnDisabled() {
  // Each removal must match an addition in OnEnabled, or a re-enabled pop-out could count one
  // entry twice.
  if (GuildManager* manager = GuildManager::Running()) {
    manager->ChatEntryReceivedEvent.Remove(Platform::HandleOf(this), &ChatPopout::OnChatEntry);
    manager->JoinedGuildEvent.Remove(Platform::HandleOf(this), &ChatPopout::OnJoinedGuild);
  }
  Common::GlobalEventManager::Instance().RemoveListener(GuildUI::PromotedGuildMemberEvent, Platform::HandleOf(this),
                                                        &ChatPopout::OnPromoted);
}

void ChatPopout::OnFirstFrame() { UpdateUI(); }

void ChatPopout::UpdateUI() {
  auto player = GuildLinks::Player();
  auto guild = player ? player->Guild() : nullptr;
  // Having no guild comes in two forms, a null pointer and the shared empty guild, and both must
  // lead to the hint.
  bool guildless = !guild || guild == Common::Guild::Empty();
  if (guildless) {
    if (guildBannerWrapper) SceneObjectUtils::DestroyChildren(*guildBannerWrapper);
    if (guildNameLabel) guildNameLabel->SetText("No Guild");
  } else {
    if (guildBannerWrapper) GuildUI::SpawnGuildBanner(guild, *guildBannerWrapper, true);
    if (guildNameLabel) guildNameLabel->SetText(GuildText::FormattedGuildName(*guild));
  }
  if (guildStatusIcon && player) guildStatusIcon->Init(*player);
  // The guildless test comes first because it keeps a null guild from being read. A provisional
  // guild has its chat button but no roster button.
  if (guildRosterButtonGO)
    guildRosterButtonGO->SetActive(!guildless && guild->Privacy != Common::GuildPrivacy::Provisional);
  if (guildChatButtonGO) guildChatButtonGO->SetActive(!guildless);
  if (noGuildHintGO) noGuildHintGO->SetActive(guildless);
}

void ChatPopout::OnPromoted(std::string_view, Object*, const std::any& data) {
  // The cast yields null for any payload other than this exact pointer type, so such events are
  // ignored.
  const auto* promoted = std::any_cast<std::shared_ptr<Common::Player>>(&data);
  if (!promoted || !*promoted || !(*promoted)->GuildMembership) return;
  if ((*promoted)->GuildMembership->Status != Common::GuildMemberStatus::Leader) return;
  // The promoted player may be someone else; the icon redrawn is the local player's, whose own
  // rank may have changed with the new leader.
  if (auto player = GuildLinks::Player(); player && guildStatusIcon) guildStatusIcon->Init(*player);
}

void ChatPopout::OnChatEntry(const std::shared_ptr<BaseChatEntry>&) {
  // The dot itself stores the count, so without a dot nothing is counted.
  if (!opened && messagesNotificationDot) messagesNotificationDot->SetValue(messagesNotificationDot->Value() + 1);
}

void ChatPopout::OnJoinedGuild(const JoinedGuildEventArgs&) { UpdateUI(); }

void ChatPopout::TogglePopout() {
  if (opened) {
    // Clearing the opposite trigger keeps one left over from a quick earlier tap from playing
    // afterwards.
    if (animator) animator->SetTrigger("close"), animator->ResetTrigger("open");
    if (GuildLinks::ForceHideResources) GuildLinks::ForceHideResources(false);
  } else {
    if (animator) animator->SetTrigger("open"), animator->ResetTrigger("close");
    if (messagesNotificationDot) messagesNotificationDot->SetValue(0);
    if (GuildLinks::ForceHideResources) GuildLinks::ForceHideResources(true);
  }
  if (arrowTransform) {
    // Negating X mirrors the arrow: 1 becomes -1 on opening and 1 again on closing.
    Platform::Vec3 scale = arrowTransform->LocalScale();
    arrowTransform->SetLocalScale({-scale.X, scale.Y, scale.Z});
  }
  // Flipped last, as the branches above need the state from before the tap.
  opened = !opened;
}

void ChatPopout::ClosePopout() {
  if (!opened) return;
  if (animator) animator->SetTrigger("close");
  opened = false;
  // A fixed scale instead of another flip, which takes the closed arrow to have scale 1.
  if (arrowTransform) arrowTransform->SetLocalScale({1, 1, 1});
  if (GuildLinks::ForceHideResources) GuildLinks::ForceHideResources(false);
}

void ChatPopout::OpenGuildUI() {
  if (UIManager* ui = UIManager::Instance()) ui->SpawnUIScreen<GuildUI>(GuildUI::Template);
}

void ChatPopout::OpenGuildRosterUI() {
  if (UIManager* ui = UIManager::Instance()) ui->SpawnUIScreen<GuildRosterUI>(GuildRosterUI::Template);
}

void ChatPopout::OpenChatKeyboard() {
  keyboard = Platform::ScreenKeyboard::Open(
      "", {.Kind = Platform::KeyboardKind::Default, .Autocorrect = true, .MultiLine = false});
}

void ChatPopout::OnFrame() {
  if (!keyboard) return;
  if (keyboard->Cancelled()) {
    keyboard.reset();
  } else if (keyboard->Done()) {
    // The text is taken before the keyboard is released, and the release ends the polling, so one
    // entry is sent at most once.
    std::string text = FilterMessage(keyboard->Text());
    keyboard.reset();
    if (!text.empty())
      if (GuildManager* manager = GuildManager::Running()) manager->SendChatMessage(text);
  }
}

void ChatPopout::Init(const Common::Dungeon& dungeon) {
  const auto& definition = dungeon.Definition();
  // A dungeon without a definition counts as not Social and hides the buttons.
  if (definition && definition->Type == Common::DungeonDefinition::DungeonType::Social) return;
  if (guildInfoButtonGO) guildInfoButtonGO->SetActive(false);
  if (guildRosterButtonGO) guildRosterButtonGO->SetActive(false);
}

}  // namespace Orrindel::Client
