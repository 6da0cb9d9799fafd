// The expandable row of emote buttons through which the local player shows an emote to the room. The battle
// HUD fills it with the combat emotes, the battle summary with the social ones and, after a win, a victory
// slot; the town HUD uses the same tray. A click executes the emote on the dungeon for every client and folds
// the tray up.
#pragma once

#include <memory>
#include <random>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "platform/animation/animator.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"

namespace Orrindel::Common {
class EmoteDefinition;
}

namespace Orrindel::Client {

class PlayerAI;
using EmoteList = std::vector<std::shared_ptr<Common::EmoteDefinition>>;

class IEmoteButtonClickHandler {
 public:
  virtual ~IEmoteButtonClickHandler() = default;
  virtual void OnEmoteButtonClicked(const std::shared_ptr<Common::EmoteDefinition>& emote) = 0;
};

class EmoteButton : public Platform::Component {
 public:
  Platform::Handle<Platform::Image> icon;

  static constexpr auto Fields() { return std::tuple{Field{"icon", &EmoteButton::icon}}; }

  // The first emote, or null.
  std::shared_ptr<Common::EmoteDefinition> Emote() const { return emotes.empty() ? nullptr : emotes.front(); }
  void SetEmote(std::shared_ptr<Common::EmoteDefinition> emote);
  const EmoteList& Emotes() const { return emotes; }
  void SetEmotes(EmoteList list);
  // Bound to the button's tap: one of its emotes, drawn at random, goes to the nearest handler above.
  void OnClick();

 private:
  void SetIcon();
  static std::mt19937& Generator();

  EmoteList emotes;
};

class EmoteTray : public Platform::Component, public IEmoteButtonClickHandler {
 public:
  Platform::Handle<Platform::Node> panel;
  Platform::Handle<Platform::Node> emoteButton;
  Platform::Handle<Platform::Node> cancelEmoteButton;
  std::vector<Platform::Handle<EmoteButton>> emoteButtons;

  static constexpr auto Fields() {
    using T = EmoteTray;
    return std::tuple{Field{"panel", &T::panel}, Field{"emoteButton", &T::emoteButton},
                      Field{"cancelEmoteButton", &T::cancelEmoteButton}, Field{"emoteButtons", &T::emoteButtons}};
  }

  void Init(std::shared_ptr<PlayerAI> ai, EmoteList list);
  void SetVictoryEmotes(const EmoteList& victoryEmotes, double seconds);
  void Expand();
  void Retract();
  void OnEmoteButtonClicked(const std::shared_ptr<Common::EmoteDefinition>& emote) override;
  int VictoryEmoteSlot() const { return victoryEmoteSlot; }

 private:
  void SetNormalEmotes();
  Platform::Routine RestoreAfter(double seconds);
  static void ResetAnimator(const Platform::Handle<Platform::Animator>& animator);

  std::shared_ptr<PlayerAI> playerAI;
  Platform::Handle<Platform::Animator> emoteButtonAnimator;
  Platform::Handle<Platform::Animator> cancelButtonAnimator;
  EmoteList emotes;
  int victoryEmoteSlot = -1;
};

}  // namespace Orrindel::Client
