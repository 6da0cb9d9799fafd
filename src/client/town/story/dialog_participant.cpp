/*
 * Sets up a character preview and puts facing and animation on it. SetTrackingStyle stores both
 * before it looks for the view, and each Init ends in Shown, which marks the participant ready and
 * applies the stored values.
 */
#include "client/town/story/dialog_participant.h"

#include "client/battle/views/character_view.h"
#include "common/data/character_definition.h"
#include "common/player/player.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

void DialogParticipant::Init(const Common::Player& player, bool left, float size) {
  faceLeft = left;
  if (preview) preview->Init(player, left, size);
  Shown();
}

void DialogParticipant::Init(const std::shared_ptr<Common::CharacterDefinition>& definition, bool left, float size) {
  faceLeft = left;
  if (preview) preview->Init(definition, left, size);
  Shown();
}

void DialogParticipant::Shown() {
  ready = true;
  SetTrackingStyle(faceLeft, animation);
}

void DialogParticipant::SetTrackingStyle(bool left, const std::string& name) {
  faceLeft = left;
  animation = name;
  Platform::Node* node = preview ? preview->CharacterView() : nullptr;
  // Without a view only the stored values change. An empty name is passed as nullopt, so no
  // animation is named.
  if (auto* view = node ? node->Find<CharacterView>() : nullptr)
    view->SetTrackingStyle(CharacterView::TrackingStyle::EmoteOnly, left,
                           name.empty() ? std::nullopt : std::optional<std::string>(name));
}

}  // namespace Orrindel::Client
