/*
 * Lets the player choose looks and a name. Init fills the sections from the tuning sheet with
 * buttons; a tap on one climbs the scene tree to the screen, which swaps the option into its
 * customizations list and dresses the preview again. That list is a working copy: the player model
 * gets it only once the screen has been destroyed and the server has replied. The name takes its
 * own path: PlayerNameChanged judges the text, then OnEndEdit sends it when editing, or
 * ConfirmedCreatePlayer sends it for a new player.
 */
#include "client/collection/customization/character_customization_ui.h"

#include "base/log.h"
#include "base/text.h"
#include "base/text_case.h"
#include "client/collection/collection_links.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/net/server_request_manager.h"
#include "client/net/session_records.h"
#include "common/data/tuning.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"
#include "common/simulation/character.h"
#include "platform/assets/theme.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

using Category = Common::CharacterCustomization::CustomizationCategory;

void CustomizationButton::Init(std::shared_ptr<Common::CharacterCustomization> value) {
  option = std::move(value);
  if (!icon || !option) return;
  // An icon wins over a tint when an option has both. A tint whose colour text cannot be parsed
  // shows as white.
  if (!option->Icon.empty()) {
    icon->Picture = CollectionLinks::TrySprite(option->Icon);
  } else if (option->Tint) {
    icon->Colour = Platform::ParseHexColour(option->Tint->Color).value_or(Platform::Color::White());
  }
}

void CustomizationButton::OnClick() {
  if (!option) return;
  // The search starts at the parent and stops at the first handler, so one tap reaches one screen.
  // With no handler above, the tap does nothing.
  for (Platform::Node* at = GetNode().Parent(); at; at = at->Parent()) {
    if (auto* handler = at->Find<ICustomizationButtonClickHandler>()) {
      handler->OnCustomizationClicked(option);
      return;
    }
  }
}

void CharacterCustomizationUI::Init(bool creating, std::function<void()> callback) {
  isCreatingPlayer = creating;
  characterCreatedCallback = std::move(callback);
  auto player = CollectionLinks::Player();

  if (characterPreview && player && CollectionLinks::ShowHeroPreview) {
    // The hero may be handed over after the screen has gone, so the callback holds a handle and
    // tests it instead of capturing this.
    auto self = Platform::HandleOf(this);
    CollectionLinks::ShowHeroPreview(*characterPreview, player, [self](std::shared_ptr<Common::Character> hero) {
      if (!self || !hero) return;
      // Hair and face stay in sight.
      hero->UnequipSlot(Common::InventorySlot::Head);
      hero->UnequipSlot(Common::InventorySlot::MainHand);
      self->previewCharacter = std::move(hero);
      // Puts on the list as it stands when the hero arrives; earlier calls to Dress had no
      // character to work on.
      self->Dress();
    });
  }
  if (nameLabel && player) nameLabel->SetText(player->Name());
  if (player) customizations = player->Customizations();

  const auto& sheet = Common::Tuning::Current()->CharacterCustomizations;
  if (sheet) {
    for (const auto& [id, option] : *sheet)
      if (option && !option->Hidden) AddOption(option);
  }
  ShowBodyTab();

  // The rest is for creation mode only: it offers a name, shows the create button and takes away
  // the close button and the scrim tap.
  if (!isCreatingPlayer) return;
  if (CollectionLinks::GameServicesUserName) {
    if (auto name = CollectionLinks::GameServicesUserName(); name && nameLabel) nameLabel->SetText(*name);
  }
  if (nameLabel) {
    // Read after the game-services name may have replaced the player's own, because
    // ClearOfferedName compares the field with exactly this text.
    offeredName = nameLabel->Text();
    auto self = Platform::HandleOf(this);
    nameLabel->EditBegun.Add(Delegate<>::Of(this, [self] {
      if (self) self->ClearOfferedName();
    }));
  }
  if (panelBg && panelBgNoCloseSprite) panelBg->Picture = panelBgNoCloseSprite;
  if (createPlayerButton) createPlayerButton->GetNode().SetActive(true);
  if (closeButtonGO) closeButtonGO->SetActive(false);
  if (scrimButton) scrimButton->SetEnabled(false);
}

// Sorts an option into its section by category. The two colour categories get swatch buttons, the
// other three icon buttons, and Face options go under genderSection. An option of another
// category, or one whose section or prefab is not set, gets no button.
void CharacterCustomizationUI::AddOption(const std::shared_ptr<Common::CharacterCustomization>& option) {
  Platform::Handle<Platform::Node> section;
  std::shared_ptr<const Platform::Template> source;
  switch (option->Category) {
    case Category::HairColor: section = hairColorSection, source = swatchButtonPrefab; break;
    case Category::HairStyle: section = hairStyleSection, source = iconButtonPrefab; break;
    case Category::SkinColor: section = skinToneSection, source = swatchButtonPrefab; break;
    case Category::Face: section = genderSection, source = iconButtonPrefab; break;
    case Category::FaceAccessory: section = faceMarkingsSection, source = iconButtonPrefab; break;
    default: return;
  }
  if (!section || !source) return;
  SceneObjectUtils::SpawnPrefabAs<CustomizationButton>(*source, section.Get()).Init(option);
}

void CharacterCustomizationUI::Close() {
  // The create button's reply calls CloseUI directly, which is how a new player's screen still
  // closes despite this return.
  if (isCreatingPlayer) return;
  CloseUI();
}

void CharacterCustomizationUI::OnCustomizationClicked(const std::shared_ptr<Common::CharacterCustomization>& option) {
  if (!option) return;
  // Keeps one option per category by removing the worn one before adding the pick. Wearing hair
  // style A and skin colour B, a tap on hair style C leaves B and C.
  auto worn = std::find_if(customizations.begin(), customizations.end(),
                           [&](const auto& each) { return each && each->Category == option->Category; });
  if (worn != customizations.end()) customizations.erase(worn);
  customizations.push_back(option);
  Dress();
}

void CharacterCustomizationUI::Randomize() {
  customizations = Common::CharacterCustomization::GetRandomCustomizations();
  Dress();
}

void CharacterCustomizationUI::Dress() {
  // Without a preview the list still holds the choice, and OnDestroyed still sends it.
  if (previewCharacter) previewCharacter->SetCustomizations(customizations);
}

void CharacterCustomizationUI::ShowBodyTab() {
  if (bodyTab) bodyTab->SetActive(true);
  if (faceTab) faceTab->SetActive(false);
  if (panel && bodyTabPanel) panel->Picture = bodyTabPanel;
}

void CharacterCustomizationUI::ShowFaceTab() {
  if (faceTab) faceTab->SetActive(true);
  if (bodyTab) bodyTab->SetActive(false);
  if (panel && faceTabPanel) panel->Picture = faceTabPanel;
}

bool CharacterCustomizationUI::IsNameValid(const std::string& text, const std::string& current) {
  return CountCodePoints(text) >= MinNameLength && !EqualsIgnoreCase(text, current);
}

void CharacterCustomizationUI::ClearOfferedName() {
  // Only once: a name the player typed and kept is not wiped by the next tap.
  if (!nameLabel || offeredNameCleared || nameLabel->Text() != offeredName) return;
  // Stays set for the life of the screen, so the offered name that OnEndEdit puts back after an
  // empty edit is not cleared a second time.
  offeredNameCleared = true;
  nameLabel->SetText("");
}

void CharacterCustomizationUI::PlayerNameChanged(const std::string& text) {
  auto player = CollectionLinks::Player();
  std::string current = player ? player->Name() : std::string();
  std::shared_ptr<const Platform::Sprite> look;
  // An empty field or the player's present name counts as no change: it gets the neutral look, and
  // the false flag keeps OnEndEdit from sending it. With the name "Mira", "mira" is neutral, "Mi"
  // is invalid with 2 characters and "Tom" is valid with 3.
  if (text.empty() || EqualsIgnoreCase(text, current)) {
    isCurrentNameValid = false;
    look = defaultNameSprite;
  } else {
    isCurrentNameValid = CountCodePoints(text) >= MinNameLength;
    look = isCurrentNameValid ? validNameSprite : invalidNameSprite;
  }
  if (nameBackgroundImage && look) nameBackgroundImage->Picture = look;
}

void CharacterCustomizationUI::OnEndEdit(const std::string& text) {
  auto* server = CollectionLinks::Requests();
  auto player = CollectionLinks::Player();
  if (isCreatingPlayer) {
    // A rename sent here would hold back input while it runs and so swallow the tap on the create button that
    // ended the edit; the create button sends the name instead. An empty field takes the offered name back.
    if (text.empty() && nameLabel) nameLabel->SetText(offeredName);
    return;
  }
  // The flag comes from the last PlayerNameChanged call, so that must have seen this text first.
  // It starts false, so an edit that changes nothing sends nothing.
  if (!isCurrentNameValid || !server || !player) return;
  auto field = nameLabel;
  server->UpdatePlayerName(text, [player, field](const PlayerNameResponse& reply) {
    // The model and the field take the name from the reply, not the typed text. The callback needs
    // only the player and the field's handle, so the model is updated even when the screen has
    // closed.
    player->SetName(reply.Name);
    if (field) field->SetText(reply.Name);
  });
}

void CharacterCustomizationUI::ConfirmedCreatePlayer() {
  auto* server = CollectionLinks::Requests();
  auto player = CollectionLinks::Player();
  if (!server || !player) return;
  // Without a name field the present name is sent, which passes the length check below whatever
  // its length.
  std::string name = nameLabel ? nameLabel->Text() : player->Name();
  // The name the player already has is always allowed; another must be long enough before it is sent.
  if (!EqualsIgnoreCase(name, player->Name()) && CountCodePoints(name) < MinNameLength) {
    // A player already called "Al" may keep that name, but changing it to "Bo" stops here, because
    // 2 characters are fewer than 3. The screen stays open and nothing is sent.
    if (nameBackgroundImage && invalidNameSprite) nameBackgroundImage->Picture = invalidNameSprite;
    return;
  }
  auto self = Platform::HandleOf(this);
  // Copied so that start-up can go on even if the screen has gone when the reply comes.
  auto created = characterCreatedCallback;
  server->UpdatePlayerName(name, [self, player, created](const PlayerNameResponse& reply) {
    player->SetName(reply.Name);
    // Start-up goes on only now that the server has the name; a refused name leaves the screen up.
    if (self) self->CloseUI();
    if (created) created();
    // Asked for again, since the session may no longer have a request manager by the time the name
    // reply arrives.
    if (auto* requests = CollectionLinks::Requests()) {
      using T = Common::NewStateTrackingType;
      requests->UpdateNewStateTracking(std::vector{T::InventoryChest, T::InventoryFeet, T::InventoryHead,
                                                   T::InventoryMainHand, T::InventoryShoulders, T::Skills},
                                       [player](const NewStateTrackingResponse& tracking) {
                                         player->SetNewStateTracking(tracking.NewStateTracking);
                                       });
    }
  });
  // A refused name is alerted without a call back; the request blocks taps while it runs, so a new tap sends the
  // corrected name.
}

void CharacterCustomizationUI::OnDestroyed() {
  UIScreen::OnDestroyed();
  auto* server = CollectionLinks::Requests();
  auto player = CollectionLinks::Player();
  if (!server) return;
  // The copy outlives the screen, and the reply stores the same list that was sent.
  auto looks = customizations;
  server->UpdateCustomizations(looks, [player, looks](const StatusResponse&) {
    if (player) player->UpdateCustomizations(looks);
    // Sent after the model has been updated, so listeners that read the player find the new looks.
    Common::GlobalEventManager::Instance().SendEvent(AvatarUpdatedEvent, nullptr);
  });
}

}  // namespace Orrindel::Client
