// Plays a conversation from the tuning, line after line: the speaker's name, the typed text and the characters
// standing on the stage. Participants are made on first use and kept for the whole conversation. Opened by the
// campaign popup, the quest manager, the dungeon after the intro battle and the developer options.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "client/framework/ui/ui_popup.h"
#include "client/framework/widgets/typing_text.h"
#include "client/town/story/dialog_participant.h"
#include "common/data/character_dialog_data.h"
#include "platform/assets/template.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class DialogSequenceUI : public UIPopup {
 public:
  static constexpr std::string_view SequenceStartedEvent = "DialogSequenceUI:SequenceStarted";
  static constexpr std::string_view PlayerCharacterId = "$player";
  static constexpr float ParticipantSize = 1.875f;

  Platform::Handle<Platform::Node> nameHeader;
  Platform::Handle<Platform::Label> nameLabel;
  Platform::Handle<TypingText> textLabel;
  Platform::Handle<Platform::Node> participantContainer;
  std::shared_ptr<const Platform::Template> participantPrefab;
  double stageUnit = 1;  // stage points per unit of a participant's position

  static constexpr auto Fields() {
    using T = DialogSequenceUI;
    return std::tuple_cat(
        UIPopup::Fields(),
        std::tuple{Field{"nameHeader", &T::nameHeader}, Field{"nameLabel", &T::nameLabel},
                   Field{"textLabel", &T::textLabel}, Field{"participantContainer", &T::participantContainer},
                   Field{"participantPrefab", &T::participantPrefab}, Field{"stageUnit", &T::stageUnit}});
  }

  // Plays the sequence; the action runs once, right after the popup closes at the end.
  void Init(const std::string& sequenceId, std::function<void()> action);
  void OnPress();

  int SequenceIndex() const { return sequenceIndex; }
  size_t ParticipantCount() const { return participants.size(); }
  DialogParticipant* Participant(const std::string& id) const;

 private:
  void Advance();
  void SetupLine(const Common::CharacterDialogData& line);
  // The participant's stage picture; `ready` runs at once or when a bot's reply came.
  void GetPreview(const std::string& id, const std::function<void(DialogParticipant&)>& ready);
  void Place(DialogParticipant& preview, const Common::CharacterDialogData::ParticipantData& data, size_t index);
  std::string MissingMessage(const std::string& id) const;

  std::map<std::string, Platform::Handle<DialogParticipant>> participants;
  std::vector<std::shared_ptr<Common::CharacterDialogData>> sequence;
  int sequenceIndex = -1;
  std::string sequenceId;
  std::function<void()> callback;
};

}  // namespace Orrindel::Client
