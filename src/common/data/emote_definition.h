// An emote of the tuning's "Emotes" sheet: what a player can send from the emote trays, the bubble and the
// animation that show it, and what the sender's allies do about it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <tuple>

#include "base/enum.h"
#include "base/fields.h"

namespace Orrindel::Common {

// The tray that offers an emote.
enum class EmoteGroup : int { None = 0, Combat = 1, Social = 2, Victory = 3 };

constexpr auto EnumEntries(EmoteGroup) {
  return std::array{EnumEntry{EmoteGroup::None, "None"}, EnumEntry{EmoteGroup::Combat, "Combat"},
                    EnumEntry{EmoteGroup::Social, "Social"}, EnumEntry{EmoteGroup::Victory, "Victory"}};
}

// With AttackTarget the presentation marks the sender's current target.
enum class EmoteAction : int { None = 0, GoToDestination = 1, AttackTarget = 2, Revive = 3 };

constexpr auto EnumEntries(EmoteAction) {
  return std::array{EnumEntry{EmoteAction::None, "None"}, EnumEntry{EmoteAction::GoToDestination, "GoToDestination"},
                    EnumEntry{EmoteAction::AttackTarget, "AttackTarget"}, EnumEntry{EmoteAction::Revive, "Revive"}};
}

class EmoteDefinition {
 public:
  // The allies of a sender react to these ids.
  static constexpr std::string_view OverHereId = "over_here";
  static constexpr std::string_view ChargeId = "charge";
  static constexpr std::string_view HelpId = "help";

  std::string Id;
  int SortOrder = 0;  // order in the trays
  EmoteGroup Group = EmoteGroup::None;
  EmoteAction Action = EmoteAction::None;
  std::string SpeechBubbleIcon;    // icon asset, found under "emotes/{0}"
  double IconDuration = 0;         // seconds the bubble shows; 0 or less shows none
  std::string CharacterAnimation;  // skeleton animation the sender plays
  bool DisplayOffscreen = false;   // also shown on the marker of a player who is off screen

  static constexpr auto Fields() {
    using T = EmoteDefinition;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"SortOrder", &T::SortOrder},
                      Field{"Group", &T::Group},
                      Field{"Action", &T::Action},
                      Field{"SpeechBubbleIcon", &T::SpeechBubbleIcon},
                      Field{"IconDuration", &T::IconDuration},
                      Field{"CharacterAnimation", &T::CharacterAnimation},
                      Field{"DisplayOffscreen", &T::DisplayOffscreen}};
  }
};

}  // namespace Orrindel::Common
