/*
 * Projects a character's anchor point onto the canvas each frame, then steps a small queue of
 * speech icons. SetStyle is where the health bar is spawned, so Init has to say whether a bar is
 * wanted before the style is set. Later calls act on whatever bar exists at that moment:
 * visibility asked for without a bar is remembered for the next one, while a health percentage is
 * dropped. The widget handles are tested before use, so a template that leaves one empty loses
 * only that feature.
 */
#include "client/battle/overlays/character_overlay_ui.h"

#include <algorithm>
#include <cmath>

#include "client/battle/overlays/character_healthbar.h"
#include "client/battle/overlays/character_info_ticker.h"
#include "client/battle/overlays/world_anchor.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/widgets/widget_seams.h"
#include "platform/graphics/camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"
#include "platform/ui/layout_group.h"

namespace Orrindel::Client {

void CharacterOverlayUI::OnCreated() {
  // The bubble stays off until StepSpeechBubble takes a message from the queue.
  if (speechBubble) speechBubble->GetNode().SetActive(false);
}

// Only SetStyle reads `showHealthbar`, so calling this after the style is set neither adds nor
// removes a bar.
void CharacterOverlayUI::Init(Platform::Handle<Platform::Node> anchor, bool showHealthbar) {
  anchorTarget = std::move(anchor);
  useHealthbar = showHealthbar;
  Place();
}

CharacterHealthbar* CharacterOverlayUI::Healthbar() const { return healthbar.Get(); }

CharacterInfoTicker* CharacterOverlayUI::Ticker() const { return GetNode().FindDown<CharacterInfoTicker>(true); }

std::optional<Platform::Rect> CharacterOverlayUI::PictureOnScreen() const {
  Platform::Camera* camera = WidgetSeams::GetMainCamera();
  std::optional<Platform::Bounds> bounds = PictureBounds ? PictureBounds() : std::nullopt;
  if (!camera || !bounds) return std::nullopt;
  Platform::Vec2 low = camera->WorldToScreen(bounds->Min), high = camera->WorldToScreen(bounds->Max);
  // The two projected corners may come out in either order on each axis, hence the minimum and the
  // absolute difference. Corners at (300, 200) and (240, 320) give a rectangle at (240, 200), 60
  // wide and 120 high.
  return Platform::Rect{std::min(low.X, high.X), std::min(low.Y, high.Y), std::abs(high.X - low.X),
                        std::abs(high.Y - low.Y)};
}

void CharacterOverlayUI::Place() {
  if (anchorTarget) PlaceOverWorldPoint(GetNode(), anchorTarget->Position());
}

void CharacterOverlayUI::OnFrame() {
  Place();
  StepSpeechBubble(static_cast<float>(GetClock().DeltaTime()));
}

// Ending a message and starting the next take separate frames, because the first branch returns.
// With three icons queued at once, the first shows for one frame, the next frame hides it, and the
// one after shows the second; only the last runs its full time.
void CharacterOverlayUI::StepSpeechBubble(float dt) {
  if (currentMessage) {
    currentMessage->Cooldown -= dt;
    // A newer message cuts the one on show short; it shows from the next frame.
    if (currentMessage->Cooldown <= 0 || !messageDatas.empty()) {
      currentMessage.reset();
      if (speechBubble) speechBubble->GetNode().SetActive(false);
    }
    return;
  }
  if (messageDatas.empty()) return;
  // Copied out before the pop, which destroys the queue's own element; the countdown then runs on
  // this copy.
  currentMessage = messageDatas.front();
  messageDatas.pop_front();
  if (speechIcon) speechIcon->Picture = currentMessage->Icon;
  if (speechBubble) {
    speechBubble->GetNode().SetActive(true);
    speechBubble->Play("speech_bubble");
  }
}

// Setting the current style again does nothing, so the bar is not torn down and respawned. As the
// style starts as None, a first call with None leaves the name's colour as it was too.
void CharacterOverlayUI::SetStyle(VisualStyle value) {
  if (value == style) return;
  style = value;
  if (healthbar) healthbar->GetNode().Destroy();
  // Emptied at once, so that a style without a prefab, or an overlay that wants no bar, ends with
  // no bar for the other methods to act on. No health percentage is carried over to a new bar;
  // SetHealthPercentage has to be called again.
  healthbar = {};
  std::shared_ptr<const Platform::Template> prefab;
  Platform::Color colour{1, 1, 1, 1};
  switch (value) {
    case VisualStyle::Enemy: prefab = enemyHealthbarPrefab, colour = enemyNameColor; break;
    case VisualStyle::Ally: prefab = allyHealthbarPrefab, colour = allyNameColor; break;
    case VisualStyle::Player: prefab = playerHealthbarPrefab, colour = playerNameColor; break;
    case VisualStyle::None: break;
  }
  if (useHealthbar && prefab) {
    // A static bar does not travel with the overlay: it hangs under the first node found with the
    // anchor tag, searched depth first from each scene root. That node replaces healthbarContainer
    // for good, so later layout passes work on it. If no node has the tag, the container set
    // before stays in use.
    if (useStaticHealthbar) {
      for (Platform::Node* root : GetScene().Roots()) {
        Platform::Node* found = nullptr;
        std::vector<Platform::Node*> open{root};
        while (!open.empty() && !found) {
          Platform::Node* n = open.back();
          open.pop_back();
          if (n->Tag() == StaticHealthbarAnchorTag) found = n;
          for (Platform::Node* child : n->Children()) open.push_back(child);
        }
        if (found) {
          healthbarContainer = Platform::HandleOf(found);
          break;
        }
      }
    }
    Platform::Node* parent = healthbarContainer ? healthbarContainer.Get() : &GetNode();
    auto& bar = SceneObjectUtils::SpawnPrefabAs<CharacterHealthbar>(*prefab, parent);
    healthbar = Platform::HandleOf(&bar);
    // Applies a ShowHealthbar or HideHealthbar that came while there was no bar, or that was meant
    // for the previous one.
    bar.GetNode().SetActive(healthbarVisible);
  }
  if (characterName) characterName->Colour = colour;
}

void CharacterOverlayUI::SetCharacterName(const std::string& name) {
  if (characterName) characterName->SetText(name);
}

void CharacterOverlayUI::SetHealthPercentage(double value) {
  if (healthbar) healthbar->SetHealthPercentage(value);
}

// The sprite is looked up when the message is queued, so a missing one never takes a turn in the
// bubble or cuts short the icon on show.
void CharacterOverlayUI::ShowMessage(const std::string& iconName, float seconds) {
  auto icon = WidgetSeams::FindSprite("icons/" + iconName);
  if (!icon) return;
  messageDatas.push_back({std::move(icon), seconds});
}

void CharacterOverlayUI::ShowHealthbar() {
  // Recorded before the test for a bar, so the wish also holds for a bar that SetStyle spawns
  // later.
  healthbarVisible = true;
  if (!healthbar) return;
  healthbar->GetNode().SetActive(true);
  RebuildContainerLayout();
}

void CharacterOverlayUI::HideHealthbar() {
  healthbarVisible = false;
  if (!healthbar) return;
  healthbar->GetNode().SetActive(false);
  RebuildContainerLayout();
}

void CharacterOverlayUI::SetNameVisible(bool visible) {
  if (characterNameAnimator) characterNameAnimator->SetBool("visible", visible);
  RebuildContainerLayout();
}

void CharacterOverlayUI::ShowName() { SetNameVisible(true); }

void CharacterOverlayUI::PulseName(float seconds) {
  ShowName();
  // An inactive overlay cannot wait: the name goes at once, as a delayed action there would run.
  if (!GetNode().ActiveInHierarchy()) return SetNameVisible(false);
  StartRoutine(HideNameAfter(seconds));
}

Platform::Routine CharacterOverlayUI::HideNameAfter(float seconds) {
  co_await Platform::WaitForSeconds(seconds);
  SetNameVisible(false);
}

void CharacterOverlayUI::ToggleSelectedArrow(bool show) {
  if (selectedArrowGO) selectedArrowGO->SetActive(show);
}

// Arranges the groups at once, after a bar or the name has changed its visibility. Without a
// container there is nothing to arrange, as the bar then hangs directly under the overlay's node.
void CharacterOverlayUI::RebuildContainerLayout() {
  if (!healthbarContainer) return;
  for (auto* group : healthbarContainer->FindAllDown<Platform::LayoutGroup>()) group->Arrange();
}

}  // namespace Orrindel::Client
