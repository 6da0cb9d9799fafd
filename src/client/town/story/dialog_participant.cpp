#include "client/town/story/dialog_participant.h"

#include "common/data/character_definition.h"
#include "platform/app/application.h"
#include "platform/assets/assets.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

void DialogParticipant::Init(const std::shared_ptr<Common::Player>&, bool left, float size) {
  faceLeft = left;
  ShowPicture(playerPicture, size);
}

void DialogParticipant::Init(const std::shared_ptr<Common::CharacterDefinition>& definition, bool left, float size) {
  faceLeft = left;
  // People share the hero's rig; their icon is a class badge, so they stand as a person instead.
  if (definition && definition->Rig == "hero")
    ShowPicture(personPicture, size);
  else
    ShowPicture(definition && !definition->Icon.empty() ? "icons/" + definition->Icon : playerPicture, size);
}

void DialogParticipant::ShowPicture(const std::string& name, float size) {
  auto* app = Platform::Application::Current();
  if (picture && app) {
    auto sprite = app->GetAssets().TryLoadSprite(name);
    picture->Picture = sprite ? sprite : app->GetAssets().TryLoadSprite(playerPicture);
  }
  // Sizes are those of the live previews, where 1.875 is a character standing on the stage.
  GetNode().SetLocalScale({size / 1.875, size / 1.875, 1});
  ready = true;
  SetTrackingStyle(faceLeft, animation);
}

void DialogParticipant::SetTrackingStyle(bool left, const std::string& name) {
  faceLeft = left;
  animation = name;
  if (picture) {
    auto scale = picture->GetNode().LocalScale();
    double x = scale.X < 0 ? -scale.X : scale.X;
    picture->GetNode().SetLocalScale({left ? -x : x, scale.Y, scale.Z});
  }
}

}  // namespace Orrindel::Client
