/*
 * Runs a conversation as a list of lines and an index into it. Init collects the lines and calls
 * Advance, which sets up the next line or, past the last, closes the popup and runs the action;
 * presses lead back to Advance. SetupLine hides the whole cast, then asks GetPreview for each
 * participant of the line, and Place shows those that are ready. A bot's picture depends on a
 * server reply, so its placing can come after SetupLine has returned.
 */
#include "client/town/story/dialog_sequence_ui.h"

#include "base/error.h"
#include "base/log.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/town/town_session.h"
#include "common/data/tuning.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"
#include "platform/scene/node.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Client {

void DialogSequenceUI::Init(const std::string& id, std::function<void()> action) {
  Common::GlobalEventManager::Instance().SendEvent(SequenceStartedEvent, this, std::any(id));
  sequenceId = id;
  callback = std::move(action);
  participants.clear();
  sequence.clear();
  if (auto tuning = Common::Tuning::Current(); tuning->DialogSequences)
    for (const auto& line : *tuning->DialogSequences)
      if (line->SequenceId == id) sequence.push_back(line);
  sequenceIndex = -1;
  Advance();
}

void DialogSequenceUI::OnPress() {
  // Presses before Init or after the last line are ignored. During a line, the first press
  // completes the typing and the next one moves on.
  if (sequenceIndex < 0 || sequenceIndex >= static_cast<int>(sequence.size())) return;
  if (!textLabel || textLabel->DoneTyping())
    Advance();
  else
    textLabel->QuickType();
}

void DialogSequenceUI::Advance() {
  ++sequenceIndex;
  if (sequenceIndex < static_cast<int>(sequence.size())) {
    SetupLine(*sequence[static_cast<size_t>(sequenceIndex)]);
    return;
  }
  // Taken out of the member before Close, so the action runs from a local and cannot run a second
  // time.
  auto action = std::move(callback);
  callback = nullptr;
  Close();
  if (action) action();
}

DialogParticipant* DialogSequenceUI::Participant(const std::string& id) const {
  auto found = participants.find(id);
  return found == participants.end() ? nullptr : found->second.Get();
}

std::string DialogSequenceUI::MissingMessage(const std::string& id) const {
  return "Cannot find character definition for: " + id + " in sequence: " + sequenceId;
}

void DialogSequenceUI::SetupLine(const Common::CharacterDialogData& line) {
  for (auto& [id, preview] : participants)
    if (preview) preview->GetNode().SetActive(false);
  if (nameHeader) nameHeader->SetActive(line.Speaker.has_value());
  if (nameLabel && line.Speaker) nameLabel->SetText(*line.Speaker);
  std::string text = line.Text;
  if (textLabel) textLabel->SetText(text);

  for (size_t i = 0; i < line.Participants.size(); ++i) {
    const auto& data = line.Participants[i];
    // Caught for each participant, so one that cannot be made leaves the others and the text in
    // place. Development builds add its name to the line, as in "Hello [guard missing]".
    try {
      auto self = HandleOf(this);
      GetPreview(data.Character, [self, data, i](DialogParticipant& preview) {
        if (self) self->Place(preview, data, i);
      });
    } catch (const std::exception& error) {
      if (TownSession::Current().IsDevelopmentBuild()) {
        text += " [" + data.Character + " missing]";
        if (textLabel) textLabel->SetText(text);
      }
      auto* varn = dynamic_cast<const VarnException*>(&error);
      Log::Error("Could not spawn actor in DialogSequenceUI: {}\n{}", error.what(), varn ? varn->StackTrace() : "");
    }
  }
}

void DialogSequenceUI::Place(DialogParticipant& preview, const Common::CharacterDialogData::ParticipantData& data,
                             size_t index) {
  preview.GetNode().SetActive(true);
  // A stage point is a UI point: the canvas places UI nodes from their offsets every frame.
  if (auto* rect = preview.GetNode().Find<Platform::UiRect>()) {
    // With a stageUnit of 100, position 2 lies 200 points along the stage.
    rect->Offset = {data.Position * stageUnit, 0};
    rect->Apply();
  } else {
    preview.GetNode().SetLocalPosition({data.Position * stageUnit, 0, 0});
  }
  // Siblings follow the order of the line's participant list, whichever was spawned first.
  preview.GetNode().SetSiblingIndex(index);
  preview.SetTrackingStyle(data.FaceLeft, data.Animation);
}

void DialogSequenceUI::GetPreview(const std::string& id, const std::function<void(DialogParticipant&)>& ready) {
  if (auto found = participants.find(id); found != participants.end()) {
    if (found->second && found->second->IsReady()) ready(*found->second);
    return;
  }
  if (!participantPrefab || !participantContainer) throw NullReferenceError("The dialog has no participant template");
  auto& preview = SceneObjectUtils::SpawnPrefabAs<DialogParticipant>(*participantPrefab, participantContainer.Get());
  preview.GetNode().SetActive(false);
  // Stored before the character is loaded, so a later line with the same id does not spawn another
  // or repeat the bot request.
  participants[id] = HandleOf(&preview);

  if (id == PlayerCharacterId) {
    auto player = TownSession::Current().Player();
    if (!player) throw NullReferenceError("No player is signed in");
    preview.Init(*player, false, ParticipantSize);
    ready(preview);
    return;
  }
  // Made only to use its own reading of the id: a bot id is tried first, then a character
  // definition from the tuning.
  Common::CharacterDialogData::ParticipantData asked;
  asked.Character = id;
  if (auto botId = asked.BotId()) {
    auto handle = HandleOf(&preview);
    // Built now, so that the reply needs nothing from the dialog, which may be gone by then.
    std::string missing = MissingMessage(id);
    TownSession::Current().GetSpecialBot(*botId, [handle, ready, missing](const std::shared_ptr<Common::Player>& bot) {
      // A reply without a player leaves that place empty; the request itself ends normally.
      if (!bot) {
        Log::Error("Could not spawn actor in DialogSequenceUI: {}\n", missing);
        return;
      }
      if (!handle) return;
      handle->Init(*bot, false, ParticipantSize);
      ready(*handle);
    });
    return;
  }
  auto definition = asked.FindCharacterDefinition();
  if (!definition) throw NullReferenceError(MissingMessage(id));
  preview.Init(definition, false, ParticipantSize);
  ready(preview);
}

}  // namespace Orrindel::Client
