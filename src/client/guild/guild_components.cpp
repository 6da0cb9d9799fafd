/*
 * Ties the names that UI templates use to the guild component classes and to the methods those
 * templates may call. Everything happens in one function that runs its body once; later calls
 * return at the guard. The includes bring in the full class definitions, which the pointers to
 * members below need.
 */
#include "client/guild/guild_components.h"

#include "client/guild/chat_popout.h"
#include "client/guild/guild_banner.h"
#include "client/guild/guild_chat_panel.h"
#include "client/guild/guild_dungeon_notification.h"
#include "client/guild/guild_info_ui.h"
#include "client/guild/guild_management_popup.h"
#include "client/guild/guild_member_requests_popup.h"
#include "client/guild/guild_membership_ui.h"
#include "client/guild/guild_roster_ui.h"
#include "client/guild/guild_ui.h"
#include "platform/scene/component_types.h"

namespace Orrindel::Client {

// A class is found by the string given to Add, and its methods by the strings given to Method. The
// compiler checks the member pointers but not the strings, so renaming a string means changing the
// templates that use it as well. A new guild component needs its own entry below the guard.
void RegisterGuildComponents() {
  using Platform::ComponentTypes;
  // One name stands for the whole set: the first call finds no "GuildUI" and registers everything,
  // a second call finds it and leaves, so no name is added twice. "GuildUI" must therefore stay
  // among the names registered here.
  if (ComponentTypes::Find("GuildUI")) return;
  ComponentTypes::Add<GuildBanner>("GuildBanner");
  ComponentTypes::Add<GuildBannerEntry>("GuildBannerEntry").Method("SelectBanner", &GuildBannerEntry::SelectBanner);
  // Close is the popup's override, so a template's close button also delivers the selected banner
  // to the callback.
  ComponentTypes::Add<GuildBannerPopup>("GuildBannerPopup").Method("Close", &GuildBannerPopup::Close);
  // Registered without methods: templates can hold the icon, but have nothing to call on it.
  ComponentTypes::Add<GuildStatusIcon>("GuildStatusIcon");

  ComponentTypes::Add<GuildUI>("GuildUI")
      .Method("Close", &GuildUI::Close)
      .Method("ChangeDescription", &GuildUI::ChangeDescription)
      .Method("ChangePrivacy", &GuildUI::ChangePrivacy)
      .Method("ShowBannerChooser", &GuildUI::ShowBannerChooser)
      .Method("ChangeGuild", &GuildUI::ChangeGuild)
      .Method("ShowRequests", &GuildUI::ShowRequests);
  ComponentTypes::Add<GuildInfoUI>("GuildInfoUI")
      .Method("Close", &GuildInfoUI::Close)
      .Method("JoinGuild", &GuildInfoUI::JoinGuild);

  ComponentTypes::Add<GuildRosterUI>("GuildRosterUI").Method("Close", &GuildRosterUI::Close);
  ComponentTypes::Add<GuildMemberEntry>("GuildMemberEntry")
      .Method("SelectGuildMember", &GuildMemberEntry::SelectGuildMember);
  ComponentTypes::Add<GuildManagementPopup>("GuildManagementPopup")
      .Method("Close", &GuildManagementPopup::Close)
      .Method("ViewProfile", &GuildManagementPopup::ViewProfile)
      .Method("PromoteGuildMember", &GuildManagementPopup::PromoteGuildMember)
      .Method("DemoteGuildMember", &GuildManagementPopup::DemoteGuildMember)
      .Method("KickGuildMember", &GuildManagementPopup::KickGuildMember);
  // Shares three action names with GuildManagementPopup, each bound to this class's own function.
  // Method names belong to their component, so they do not clash.
  ComponentTypes::Add<GuildMemberControlsPopup>("GuildMemberControlsPopup")
      .Method("Close", &GuildMemberControlsPopup::Close)
      .Method("PromoteGuildMember", &GuildMemberControlsPopup::PromoteGuildMember)
      .Method("DemoteGuildMember", &GuildMemberControlsPopup::DemoteGuildMember)
      .Method("KickGuildMember", &GuildMemberControlsPopup::KickGuildMember);
  ComponentTypes::Add<GuildMemberRequestsPopup>("GuildMemberRequestsPopup")
      .Method("Close", &GuildMemberRequestsPopup::Close);
  // Approving and rejecting are bound on the row, not on the popup, so a tap acts on the request
  // of that row.
  ComponentTypes::Add<GuildMembershipRequestEntry>("GuildMembershipRequestEntry")
      .Method("ApproveRequest", &GuildMembershipRequestEntry::ApproveRequest)
      .Method("RejectRequest", &GuildMembershipRequestEntry::RejectRequest);

  ComponentTypes::Add<GuildMembershipUI>("GuildMembershipUI")
      .Method("Close", &GuildMembershipUI::Close)
      .Method("ShowJoinGuildPanel", &GuildMembershipUI::ShowJoinGuildPanel)
      .Method("ShowCreateGuildPanel", &GuildMembershipUI::ShowCreateGuildPanel);
  ComponentTypes::Add<JoinGuildPanel>("JoinGuildPanel").Method("SearchForGuilds", &JoinGuildPanel::SearchForGuilds);
  ComponentTypes::Add<GuildEntry>("GuildEntry").Method("ShowGuildInfoPopup", &GuildEntry::ShowGuildInfoPopup);
  ComponentTypes::Add<CreateGuildPanel>("CreateGuildPanel")
      .Method("GuildNameUpdated", &CreateGuildPanel::GuildNameUpdated)
      .Method("ChangePrivacy", &CreateGuildPanel::ChangePrivacy)
      .Method("ShowBannerChooser", &CreateGuildPanel::ShowBannerChooser)
      .Method("CreateGuild", &CreateGuildPanel::CreateGuild);

  ComponentTypes::Add<ChatPopout>("ChatPopout")
      .Method("TogglePopout", &ChatPopout::TogglePopout)
      .Method("ClosePopout", &ChatPopout::ClosePopout)
      .Method("OpenGuildUI", &ChatPopout::OpenGuildUI)
      .Method("OpenGuildRosterUI", &ChatPopout::OpenGuildRosterUI)
      .Method("OpenChatKeyboard", &ChatPopout::OpenChatKeyboard);
  ComponentTypes::Add<GuildChatPanel>("GuildChatPanel");
  ComponentTypes::Add<ChatMessageEntry>("ChatMessageEntry");
  // ClosePopup is the bound name here; it forwards to the popup's Close.
  ComponentTypes::Add<ChatInputPopup>("ChatInputPopup")
      .Method("SendChatMessage", &ChatInputPopup::SendChatMessage)
      .Method("ClosePopup", &ChatInputPopup::ClosePopup);
  ComponentTypes::Add<GuildDungeonNotification>("GuildDungeonNotification")
      .Method("DismissAlert", &GuildDungeonNotification::DismissAlert);
}

}  // namespace Orrindel::Client
