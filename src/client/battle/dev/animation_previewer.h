// The developer's animation previewer: an overlay with one list that shows either the characters (the player's
// hero and every named monster) or, once one is picked, every animation that character can play, and a live
// preview of the picked character that plays the picked animation. Its rows send their picks up their parent
// chain to the previewer. Opened from the options screen in development builds; the UI manager owns it.
#pragma once

#include <memory>
#include <set>
#include <tuple>

#include "client/framework/previews/ui_character_preview.h"
#include "client/framework/ui/ui_overlay.h"
#include "platform/assets/template.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Common {
class AnimationDefinition;
class Character;
class CharacterDefinition;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

// Whoever takes the picks of the previewer's rows.
class IAnimationPreviewerHandler {
 public:
  virtual ~IAnimationPreviewerHandler() = default;
  // A null definition is the session's own hero.
  virtual void OnCharacterPicked(const std::shared_ptr<Common::CharacterDefinition>& def) = 0;
  virtual void OnAnimationPicked(const std::shared_ptr<Common::AnimationDefinition>& def) = 0;
};

class CharacterPreviewerEntry : public Platform::Component {
 public:
  static constexpr const char* PlayerLabel = "PLAYER";
  Platform::Handle<Platform::Image> icon;
  Platform::Handle<Platform::Label> label;
  static constexpr auto Fields() {
    using T = CharacterPreviewerEntry;
    return std::tuple{Field{"icon", &T::icon}, Field{"label", &T::label}};
  }

  void Init(const std::shared_ptr<Common::CharacterDefinition>& def);
  void OnClick();  // bound to the row's button
  const std::shared_ptr<Common::CharacterDefinition>& Definition() const { return definition; }

 private:
  std::shared_ptr<Common::CharacterDefinition> definition;
};

class AnimationPreviewerEntry : public Platform::Component {
 public:
  Platform::Handle<Platform::Image> icon;
  Platform::Handle<Platform::Label> label;
  static constexpr auto Fields() {
    using T = AnimationPreviewerEntry;
    return std::tuple{Field{"icon", &T::icon}, Field{"label", &T::label}};
  }

  void Init(const std::shared_ptr<Common::AnimationDefinition>& def);
  void OnClick();  // bound to the row's button
  const std::shared_ptr<Common::AnimationDefinition>& Definition() const { return definition; }

 private:
  std::shared_ptr<Common::AnimationDefinition> definition;
};

class AnimationPreviewer : public UIOverlay, public IAnimationPreviewerHandler {
 public:
  static constexpr const char* Template = "ui/debug/animation_previewer";

  Platform::Handle<Platform::Node> picker;  // the list's rows' parent
  Platform::Handle<Platform::Label> characterName, animationName;
  std::shared_ptr<const Platform::Template> characterPrefab, animationPrefab;
  Platform::Handle<UICharacterPreview> preview;
  static constexpr auto Fields() {
    using T = AnimationPreviewer;
    return std::tuple{Field{"picker", &T::picker},
                      Field{"characterName", &T::characterName},
                      Field{"animationName", &T::animationName},
                      Field{"characterPrefab", &T::characterPrefab},
                      Field{"animationPrefab", &T::animationPrefab},
                      Field{"preview", &T::preview}};
  }

  void OnCharacterPicked(const std::shared_ptr<Common::CharacterDefinition>& def) override;
  void OnAnimationPicked(const std::shared_ptr<Common::AnimationDefinition>& def) override;
  // Bound to a control: the characters again.
  void OnNameClick() { ListCharacters(); }

  // The animations listed, keyed by the definition object, in no order (the rows keep the order).
  const std::set<std::shared_ptr<Common::AnimationDefinition>>& Animations() const { return animations; }

 protected:
  void OnFirstFrame() override { ListCharacters(); }

 private:
  void ListCharacters();
  void ListAnimations(const Common::Character& c);
  void AddAnimation(const std::shared_ptr<Common::AnimationDefinition>& def);

  std::set<std::shared_ptr<Common::AnimationDefinition>> animations;
};

}  // namespace Orrindel::Client
