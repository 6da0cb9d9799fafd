/*
 * Carries a message, an emote or a named event between peers and shows it on the character. An
 * action is filled by the constructor that takes a character, or by the one that takes a dungeon
 * followed by Deserialize. Serialize and Deserialize must agree on the keys: 0 for the character,
 * 1 for the content. Execute then works on the base class's character, so that must be resolved
 * first.
 */
#include "common/simulation/actions/character_message_actions.h"

#include "common/data/emote_definition.h"
#include "common/data/tuning.h"
#include "common/simulation/character.h"

namespace Orrindel::Common {

using O = DungeonOperationId;

CharacterMessage::CharacterMessage(const std::shared_ptr<Common::Dungeon>& d)
    : CharacterAction(O::CharacterMessage, d) {}
CharacterMessage::CharacterMessage(const std::shared_ptr<Character>& c, std::optional<std::string> message)
    : CharacterAction(O::CharacterMessage, c), message(std::move(message)) {}

OperationData CharacterMessage::Serialize() const {
  OperationData data;
  WriteCharacterId(data);
  // Key 1 is written even when there is no message, because Deserialize reads it without asking
  // Has first.
  data.SetString(1, message);
  return data;
}

void CharacterMessage::Deserialize(const OperationData& data) {
  ReadCharacterId(data);
  message = data.GetString(1);
}

void CharacterMessage::Execute() { character->ShowMessage(message); }

CharacterEmote::CharacterEmote(const std::shared_ptr<Common::Dungeon>& d) : CharacterAction(O::CharacterEmote, d) {}
CharacterEmote::CharacterEmote(const std::shared_ptr<Character>& c, std::shared_ptr<EmoteDefinition> emote)
    : CharacterAction(O::CharacterEmote, c), emote(std::move(emote)) {
  // The parameter of the same name has been moved from by now and is empty, so the member has to
  // be named through this.
  if (this->emote) emoteId = this->emote->Id;
}

OperationData CharacterEmote::Serialize() const {
  OperationData data;
  WriteCharacterId(data);
  // The definition's id wins. Without a definition the stored id goes out, which may itself be
  // empty when the action was built with a null emote.
  data.SetString(1, emote ? std::optional<std::string>(emote->Id) : emoteId);
  return data;
}

void CharacterEmote::Deserialize(const OperationData& data) {
  ReadCharacterId(data);
  emoteId = data.GetString(1);
  emote = Tuning::TryGetDefById(Tuning::Current()->Emotes, emoteId);
}

void CharacterEmote::Execute() { character->Emote(emote); }

CharacterSendEvent::CharacterSendEvent(const std::shared_ptr<Common::Dungeon>& d)
    : CharacterAction(O::CharacterSendEvent, d) {}
CharacterSendEvent::CharacterSendEvent(const std::shared_ptr<Character>& c, std::string eventName)
    : CharacterAction(O::CharacterSendEvent, c), eventName(std::move(eventName)) {}

OperationData CharacterSendEvent::Serialize() const {
  OperationData data;
  WriteCharacterId(data);
  data.SetString(1, eventName);
  return data;
}

void CharacterSendEvent::Deserialize(const OperationData& data) {
  ReadCharacterId(data);
  eventName = data.GetText(1);
}

void CharacterSendEvent::Execute() { character->SendEvent(eventName); }

}  // namespace Orrindel::Common
