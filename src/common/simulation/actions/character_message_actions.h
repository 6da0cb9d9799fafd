// Actions by which a character shows something: a message above it, an emote, or a named event on its own bus.
#pragma once

#include <optional>
#include <string>

#include "common/simulation/actions/character_action.h"

namespace Orrindel::Common {

class EmoteDefinition;

class CharacterMessage : public CharacterAction {
 public:
  enum class Parameters : uint8_t { CharacterId = 0, Message = 1 };
  explicit CharacterMessage(const std::shared_ptr<Common::Dungeon>& d);
  CharacterMessage(const std::shared_ptr<Character>& c, std::optional<std::string> message);
  OperationData Serialize() const override;
  void Deserialize(const OperationData& data) override;
  void Execute() override;

 private:
  std::optional<std::string> message;
};

// An emote id the receiver's tuning lacks arrives as a null emote, which is still raised; its listeners skip it.
class CharacterEmote : public CharacterAction {
 public:
  enum class Parameters : uint8_t { CharacterId = 0, Emote = 1 };
  explicit CharacterEmote(const std::shared_ptr<Common::Dungeon>& d);
  CharacterEmote(const std::shared_ptr<Character>& c, std::shared_ptr<EmoteDefinition> emote);
  OperationData Serialize() const override;
  void Deserialize(const OperationData& data) override;
  void Execute() override;

 private:
  std::shared_ptr<EmoteDefinition> emote;
  std::optional<std::string> emoteId;  // as received, so that a null emote is passed on unchanged
};

// Built only by the authoritative side.
class CharacterSendEvent : public CharacterAction {
 public:
  enum class Parameters : uint8_t { CharacterId = 0, EventName = 1 };
  explicit CharacterSendEvent(const std::shared_ptr<Common::Dungeon>& d);
  CharacterSendEvent(const std::shared_ptr<Character>& c, std::string eventName);
  OperationData Serialize() const override;
  void Deserialize(const OperationData& data) override;
  void Execute() override;

 private:
  std::string eventName;
};

}  // namespace Orrindel::Common
