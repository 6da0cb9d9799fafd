// One line of a dialog sequence, an element of the tuning's "Dialog Sequences" list: who speaks, what, and who
// stands on the stage meanwhile. A sequence is every line with its id, in list order.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/fields.h"

namespace Orrindel::Common {

class CharacterDefinition;

class CharacterDialogData {
 public:
  struct ParticipantData {
    static constexpr std::string_view PlayerCharacter = "$player";  // the player's own hero

    // "$player", "$" and a special bot's id, or the id of an ally, a monster or a trainer.
    std::string Character;
    std::string Animation;
    bool FaceLeft = false;
    double Position = 0;  // horizontal position on the stage

    bool IsPlayer() const { return Character == PlayerCharacter; }
    // The special bot named by "$id", or nothing for any other participant (the player's hero included).
    std::optional<std::string> BotId() const;
    // The character that stands there when it is neither the hero nor a bot: an ally, else a monster, else a
    // trainer's character at level 1; null when none has that id.
    std::shared_ptr<CharacterDefinition> FindCharacterDefinition() const;

    static constexpr auto Fields() {
      using T = ParticipantData;
      return std::tuple{Field{"Character", &T::Character}, Field{"Animation", &T::Animation},
                        Field{"FaceLeft", &T::FaceLeft}, Field{"Position", &T::Position}};
    }
  };

  std::string SequenceId;
  std::optional<std::string> Speaker;  // absent: no name is shown
  std::string Text;
  std::vector<ParticipantData> Participants;  // in stage order

  static constexpr auto Fields() {
    using T = CharacterDialogData;
    return std::tuple{Field{"SequenceId", &T::SequenceId}, Field{"Speaker", &T::Speaker}, Field{"Text", &T::Text},
                      Field{"Participants", &T::Participants}};
  }
};

}  // namespace Orrindel::Common
