// The hero's looks and name: options by category on a live preview, and a name field. It opens once in creation
// mode for a new player during start-up (it cannot be closed and ends with the create button), and in editing
// mode from the town and the inventory. The looks are stored when the screen goes, and announced with
// "avatar_updated" once the server has them. The UI manager owns it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "client/framework/ui/ui_screen.h"
#include "common/player/character_customization.h"
#include "platform/assets/template.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text_field.h"

namespace Orrindel::Common {
class Character;
}

namespace Orrindel::Client {

class ICustomizationButtonClickHandler {
 public:
  virtual ~ICustomizationButtonClickHandler() = default;
  virtual void OnCustomizationClicked(const std::shared_ptr<Common::CharacterCustomization>& option) = 0;
};

// One option of the picker: an icon, or a swatch of the tint's colour. A tap goes to the nearest handler above.
class CustomizationButton : public Platform::Component {
 public:
  Platform::Handle<Platform::Image> icon;
  static constexpr auto Fields() { return std::tuple{Field{"icon", &CustomizationButton::icon}}; }

  void Init(std::shared_ptr<Common::CharacterCustomization> option);
  void OnClick();
  const std::shared_ptr<Common::CharacterCustomization>& Option() const { return option; }

 private:
  std::shared_ptr<Common::CharacterCustomization> option;
};

class CharacterCustomizationUI : public UIScreen, public ICustomizationButtonClickHandler {
 public:
  using CustomizationList = std::vector<std::shared_ptr<Common::CharacterCustomization>>;
  static constexpr const char* Template = "ui/character_customization/character_customization_ui";
  static constexpr const char* AvatarUpdatedEvent = "avatar_updated";
  static constexpr size_t MinNameLength = 3;  // characters, not bytes

  Platform::Handle<Platform::Node> genderSection, skinToneSection, hairStyleSection, hairColorSection,
      faceMarkingsSection;
  Platform::Handle<Platform::Node> characterPreview;
  Platform::Handle<Platform::TextField> nameLabel;
  Platform::Handle<Platform::Node> bodyTab, faceTab;
  Platform::Handle<Platform::Image> panel;
  std::shared_ptr<const Platform::Sprite> bodyTabPanel, faceTabPanel;
  Platform::Handle<Platform::Button> createPlayerButton, scrimButton;
  Platform::Handle<Platform::Node> closeButtonGO;
  Platform::Handle<Platform::Image> panelBg;
  std::shared_ptr<const Platform::Sprite> panelBgNoCloseSprite;
  std::shared_ptr<const Platform::Template> iconButtonPrefab, swatchButtonPrefab;
  Platform::Handle<Platform::Image> nameBackgroundImage;
  std::shared_ptr<const Platform::Sprite> defaultNameSprite, validNameSprite, invalidNameSprite;

  static constexpr auto Fields() {
    using T = CharacterCustomizationUI;
    return std::tuple_cat(UIPopup::Fields(), std::tuple{Field{"genderSection", &T::genderSection},
                                                        Field{"skinToneSection", &T::skinToneSection},
                                                        Field{"hairStyleSection", &T::hairStyleSection},
                                                        Field{"hairColorSection", &T::hairColorSection},
                                                        Field{"faceMarkingsSection", &T::faceMarkingsSection},
                                                        Field{"characterPreview", &T::characterPreview},
                                                        Field{"nameLabel", &T::nameLabel},
                                                        Field{"bodyTab", &T::bodyTab},
                                                        Field{"faceTab", &T::faceTab},
                                                        Field{"panel", &T::panel},
                                                        Field{"bodyTabPanel", &T::bodyTabPanel},
                                                        Field{"faceTabPanel", &T::faceTabPanel},
                                                        Field{"createPlayerButton", &T::createPlayerButton},
                                                        Field{"scrimButton", &T::scrimButton},
                                                        Field{"closeButtonGO", &T::closeButtonGO},
                                                        Field{"panelBg", &T::panelBg},
                                                        Field{"panelBgNoCloseSprite", &T::panelBgNoCloseSprite},
                                                        Field{"iconButtonPrefab", &T::iconButtonPrefab},
                                                        Field{"swatchButtonPrefab", &T::swatchButtonPrefab},
                                                        Field{"nameBackgroundImage", &T::nameBackgroundImage},
                                                        Field{"defaultNameSprite", &T::defaultNameSprite},
                                                        Field{"validNameSprite", &T::validNameSprite},
                                                        Field{"invalidNameSprite", &T::invalidNameSprite}});
  }

  void Init(bool creating, std::function<void()> characterCreatedCallback);
  // Only in editing mode: a new player leaves through the create button.
  void Close() override;
  void ConfirmedCreatePlayer();
  void ShowBodyTab();
  void ShowFaceTab();
  void Randomize();
  void PlayerNameChanged(const std::string& text);
  // Editing renames the player at once; while a new player is being made, the create button sends the name.
  void OnEndEdit(const std::string& text);
  void OnCustomizationClicked(const std::shared_ptr<Common::CharacterCustomization>& option) override;

  std::string OpenedUIAnalyticsField() const override { return "UI.CharacterCustomization.Open"; }
  std::string ClosedUIAnalyticsField() const override { return "UI.CharacterCustomization.Close"; }

  const CustomizationList& Customizations() const { return customizations; }
  bool IsCurrentNameValid() const { return isCurrentNameValid; }
  bool IsCreatingPlayer() const { return isCreatingPlayer; }

 protected:
  void OnDestroyed() override;

 private:
  void AddOption(const std::shared_ptr<Common::CharacterCustomization>& option);
  void Dress();
  static bool IsNameValid(const std::string& text, const std::string& current);
  void ClearOfferedName();

  CustomizationList customizations;
  // The name a new player is offered (the server's or the game services'): the first tap on the field clears it
  // for the player's own, and an edit left empty brings it back.
  std::string offeredName;
  bool offeredNameCleared = false;
  bool isCreatingPlayer = false;
  bool isCurrentNameValid = false;
  std::function<void()> characterCreatedCallback;
  std::shared_ptr<Common::Character> previewCharacter;
};

}  // namespace Orrindel::Client
