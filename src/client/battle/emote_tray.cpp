/*
 * Runs the emote buttons and the tray that holds them. A button keeps a list of emotes, shows the
 * first one's icon and on a click sends one of the list up the node tree to the nearest handler;
 * the tray is such a handler and turns the emote into a dungeon action for the player's character.
 * Init fills the buttons, and a victory list can take over one of them for a time, after which the
 * normal emotes are put back.
 */
#include "client/battle/emote_tray.h"

#include <chrono>

#include "client/battle/player_ai.h"
#include "common/data/emote_definition.h"
#include "common/simulation/actions/character_message_actions.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "platform/app/application.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

std::mt19937& EmoteButton::Generator() {
  // One generator for every button, seeded once from the clock.
  static std::mt19937 generator(static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
  return generator;
}

void EmoteButton::SetEmote(std::shared_ptr<Common::EmoteDefinition> emote) {
  emotes = {std::move(emote)};
  SetIcon();
}

void EmoteButton::SetEmotes(EmoteList list) {
  emotes = std::move(list);
  SetIcon();
}

void EmoteButton::SetIcon() {
  // With no first emote the button keeps the picture it had.
  if (emotes.empty() || !emotes.front() || !icon) return;
  auto* app = Platform::Application::Current();
  if (!app) return;
  const std::string& name = emotes.front()->SpeechBubbleIcon;
  auto& assets = app->GetAssets();
  // The sprite is looked up in two folders, and the second counts only when the first has none. If
  // both fail, the image gets an empty picture.
  auto picture = assets.TryLoadSprite("icons/emotes/" + name);
  if (!picture) picture = assets.TryLoadSprite("emotes/" + name);
  icon->Picture = picture;
}

void EmoteButton::OnClick() {
  if (!Emote()) return;
  // Both ends of the distribution are included, so three emotes give an index from 0 to 2. The
  // check above must come first, since the size minus 1 would wrap round for an empty list.
  std::uniform_int_distribution<size_t> pick(0, emotes.size() - 1);
  // Only the first entry is known to be set; a later one may be null, which the tray checks before
  // it builds the action.
  std::shared_ptr<Common::EmoteDefinition> chosen = emotes[pick(Generator())];
  if (auto* handler = GetNode().FindUp<IEmoteButtonClickHandler>()) handler->OnEmoteButtonClicked(chosen);
}

void EmoteTray::Init(std::shared_ptr<PlayerAI> ai, EmoteList list) {
  playerAI = std::move(ai);
  emotes = std::move(list);
  SetNormalEmotes();
  if (emoteButton) emoteButtonAnimator = Platform::HandleOf(emoteButton->FindDown<Platform::Animator>(true));
  if (cancelEmoteButton)
    cancelButtonAnimator = Platform::HandleOf(cancelEmoteButton->FindDown<Platform::Animator>(true));
}

void EmoteTray::SetNormalEmotes() {
  int index = 0;
  for (const auto& emote : emotes) {
    if (index >= static_cast<int>(emoteButtons.size()) || index == victoryEmoteSlot) break;
    if (auto* button = emoteButtons[static_cast<size_t>(index)].Get()) button->SetEmote(emote);
    ++index;
  }
}

void EmoteTray::SetVictoryEmotes(const EmoteList& victoryEmotes, double seconds) {
  if (victoryEmotes.empty() || !victoryEmotes.front() || seconds <= 0) return;
  // The slot holds a sort order, which the normal fill compares with a button index.
  int slot = victoryEmotes.front()->SortOrder;
  EmoteButton* target = nullptr;
  for (const auto& handle : emoteButtons) {
    EmoteButton* button = handle.Get();
    // The button is found by the sort order of the emote it holds now, so the normal emotes must
    // have been filled in before. Without a match nothing changes and no restore is started.
    if (button && button->Emote() && button->Emote()->SortOrder == slot) {
      target = button;
      break;
    }
  }
  if (!target) return;
  target->SetEmotes(victoryEmotes);
  victoryEmoteSlot = slot;
  StartRoutine(RestoreAfter(seconds));
}

Platform::Routine EmoteTray::RestoreAfter(double seconds) {
  co_await Platform::WaitForSeconds(seconds);
  // The slot is cleared first because the normal fill stops when it reaches that index.
  victoryEmoteSlot = -1;
  SetNormalEmotes();
}

void EmoteTray::OnEmoteButtonClicked(const std::shared_ptr<Common::EmoteDefinition>& emote) {
  if (!playerAI) return;
  auto owner = playerAI->Owner();
  auto dungeon = owner ? owner->GetDungeon() : nullptr;
  if (dungeon && emote) dungeon->ExecuteAction(std::make_shared<Common::CharacterEmote>(owner, emote));
  // The tray folds up even when there was no dungeon to run the emote on; only without a playerAI
  // does the click leave it open.
  Retract();
}

void EmoteTray::ResetAnimator(const Platform::Handle<Platform::Animator>& animator) {
  if (!animator) return;
  animator->Rebind();
  animator->Step(0);
}

void EmoteTray::Expand() {
  if (panel) panel->SetActive(true);
  // The animator is reset while its button is still active, before the next line hides it. Retract
  // keeps the same order for the cancel button.
  ResetAnimator(emoteButtonAnimator);
  if (emoteButton) emoteButton->SetActive(false);
  if (cancelEmoteButton) cancelEmoteButton->SetActive(true);
}

void EmoteTray::Retract() {
  if (panel) panel->SetActive(false);
  ResetAnimator(cancelButtonAnimator);
  if (cancelEmoteButton) cancelEmoteButton->SetActive(false);
  if (emoteButton) emoteButton->SetActive(true);
}

}  // namespace Orrindel::Client
