// A live, animated character inside the UI: the hero on the profile, trainers and bosses on map entries, the
// two fighters of the arena splash. It owns an off-screen stage from the render manager, sized to its
// element, shows the stage's picture in a raw image on its own node, and puts a character view under the
// stage's content root. Re-initialising keeps the stage and replaces the view; destroying the element gives
// the stage back.
#pragma once

#include <functional>
#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/ui/image.h"

namespace Orrindel::Common {
class Character;
class CharacterDefinition;
class Player;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

class UISceneRenderer;

class UICharacterPreview : public Platform::Component {
 public:
  // Makes the view of a character under `contentRoot`, facing left or right, in the style that tracks emotes
  // only, and gives its node; `async` sets the view up over later frames. The battle's character view
  // provides it; without one nothing is shown.
  using ViewFactory = std::function<Platform::Node*(
      Platform::Node& contentRoot, const std::shared_ptr<Common::Character>& character, bool faceLeft, bool async)>;
  static ViewFactory SpawnView;

  void Init(const std::shared_ptr<Common::Character>& character, bool faceLeft, double size);
  void InitAsync(const std::shared_ptr<Common::Character>& character, bool faceLeft, double size);
  // A new character of level 1 and id 0, in no dungeon.
  void Init(const Common::Player& player, bool faceLeft, double size);
  void InitAsync(const Common::Player& player, bool faceLeft, double size);
  void Init(const std::shared_ptr<Common::CharacterDefinition>& def, bool faceLeft, double size);
  void InitAsync(const std::shared_ptr<Common::CharacterDefinition>& def, bool faceLeft, double size);
  void InitAsync(const std::shared_ptr<Common::CharacterDefinition>& def, bool faceLeft, double size,
                 Platform::Vec3 position);

  const std::shared_ptr<Common::Character>& GetCharacter() const { return character; }
  Platform::Node* CharacterView() const { return characterView.Get(); }
  UISceneRenderer* SceneRenderer() const { return sceneRenderer.Get(); }

 protected:
  void OnDestroyed() override;

 private:
  void Show(const std::shared_ptr<Common::Character>& shown, bool faceLeft, double size, bool async);
  void SetUpImage();

  std::shared_ptr<Common::Character> character;
  Platform::Handle<Platform::Node> characterView;
  Platform::Handle<UISceneRenderer> sceneRenderer;
  Platform::Handle<Platform::RawImage> targetImage;
};

}  // namespace Orrindel::Client
