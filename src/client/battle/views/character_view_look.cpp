// How the view dresses its character: skins and tints, the rig shown, the status-effect visuals and the ring.
#include "client/battle/views/character_view.h"
#include "client/battle/views/view_services.h"
#include "common/data/animation_definition.h"
#include "common/data/animation_set.h"
#include "common/data/character_definition.h"
#include "common/data/item_visuals.h"
#include "common/player/item.h"
#include "common/simulation/dungeon.h"
#include "platform/text/text_color.h"

namespace Orrindel::Client {
namespace {

// Passed to PulseName, so it is how long the name pulses, not how long the ring stays.
constexpr float kHighlightPulseSeconds = 1;

}  // namespace

// Skins come from the definition if there is one, otherwise from the customizations, and visible
// equipment adds its own after them. Duplicates stay in, and without a character the list is
// empty.
std::vector<std::string> CharacterView::SkinIds() const {
  std::vector<std::string> skins;
  if (!character) return skins;
  if (const auto& def = character->Definition()) {
    // A view without a world knows no player side, like a player who has no character yet.
    CharacterViewWorld* place = World();
    auto playerFaction = place ? place->PlayerFaction() : Common::CharacterFaction::None;
    // The definition's own skins are used in the social dungeon, with the default forced, or on
    // the player's side. A definition without variants counts as own too, which is why the next
    // line can dereference SkinVariants. An opponent with variants in a battle shows those
    // variants instead.
    bool own = InSocialDungeon() || !def->SkinVariants || forceUseDefaultSkin || character->Faction() == playerFaction;
    const std::vector<std::string>* list = own ? &def->Skins : &*def->SkinVariants;
    skins.insert(skins.end(), list->begin(), list->end());
  } else if (const auto& looks = character->Customizations()) {
    for (const auto& look : *looks)
      if (look && look->Skin) skins.push_back(*look->Skin);
  }
  for (const auto& item : character->EquippedItems()) {
    if (!item || !item->IsVisible) continue;
    if (auto visuals = item->Visuals(); visuals && !visuals->SkinId.empty()) skins.push_back(visuals->SkinId);
  }
  return skins;
}

// Dresses the main rig, even while another rig is the active one. The skins are set first and each
// tint is then applied on top, in the order of the customizations.
void CharacterView::UpdateSkin() {
  if (!character || !mainModelProxy) return;
  std::vector<std::shared_ptr<Common::CharacterCustomization::TintData>> tints;
  if (const auto& looks = character->Customizations())
    for (const auto& look : *looks)
      if (look && look->Tint) tints.push_back(look->Tint);
  mainModelProxy->SetSkins(SkinIds());
  for (const auto& tint : tints) mainModelProxy->ApplyTint(*tint);
  if (auto animations = character->Animations()) {
    // Only a named clip replaces a default, so an empty name leaves whatever the rig already uses
    // for that state.
    if (!animations->Idle.empty()) mainModelProxy->OverrideDefault(CharacterAnimationState::Idle, animations->Idle);
    if (!animations->Run.empty()) mainModelProxy->OverrideDefault(CharacterAnimationState::Run, animations->Run);
  }
}

// Overlays move first, to the point of the same name on the new rig, since they would otherwise
// stay under the one being hidden. Null or the current rig changes nothing.
void CharacterView::SetActiveModelProxy(SkeletalModelProxy* proxy) {
  if (!proxy || proxy == activeModelProxy) return;
  for (auto& [definition, entry] : overlayAnimations)
    if (Platform::Node* effect = entry.Effect.Get())
      effect->SetParent(&proxy->FindAttachment(definition->Attachment), false);
  if (activeModelProxy) activeModelProxy->Hide();
  activeModelProxy = proxy;
  proxy->Show();
}

// Overlays are counted per definition: the first add spawns the effect, later ones only raise the
// count. After two adds the count is 2; one removal leaves 1 and the effect stays, the next
// reaches 0 and destroys it.
void CharacterView::AddOverlayAnimation(const std::shared_ptr<Common::VisualEffectDefinition>& anim) {
  if (!anim || !activeModelProxy) return;
  auto found = overlayAnimations.find(anim.get());
  if (found == overlayAnimations.end()) {
    Platform::Node& attachment = activeModelProxy->FindAttachment(anim->Attachment);
    Platform::Node& effect = ViewServices::Current().Spawn(anim->Id, &attachment);
    effect.SetLocalPosition({0, 0, 0});
    found = overlayAnimations.emplace(anim.get(), OverlayAnimationEntry{Platform::HandleOf(&effect), 0}).first;
    // The entry is keyed by a raw pointer that SetActiveModelProxy dereferences, so this shared
    // pointer keeps the definition alive as long as the entry.
    overlayDefinitions[anim.get()] = anim;
  }
  ++found->second.ReferenceCount;
}

void CharacterView::RemoveOverlayAnimation(const std::shared_ptr<Common::VisualEffectDefinition>& anim) {
  if (!anim) return;
  auto found = overlayAnimations.find(anim.get());
  if (found == overlayAnimations.end()) return;
  if (--found->second.ReferenceCount > 0) return;
  // The effect may already be gone by itself, but the entry has to be erased either way.
  if (Platform::Node* effect = found->second.Effect.Get()) effect->Destroy();
  overlayAnimations.erase(found);
  overlayDefinitions.erase(anim.get());
}

void CharacterView::ShowRing(Platform::Color colour) {
  Platform::SpriteView* ring = targetMarker.Get();
  if (!ring) return;
  // Coloured before it is switched on, so a hidden ring does not come up in its last colour.
  ring->Colour = colour;
  ring->GetNode().SetActive(true);
}

void CharacterView::ShowPlayerRing() { ShowRing({0, 0.917f, 1, 1}); }
void CharacterView::ShowAllyRing() { ShowRing({0, 0, 1, 1}); }
void CharacterView::ShowEnemyRing() { ShowRing({1, 0, 0, 1}); }

void CharacterView::ShowHighlightRing() {
  ShowRing({1, 1, 0, 1});
  if (CurrentDungeon() && !InSocialDungeon() && !IsBoss())
    if (CharacterOverlayUI* overlay = OverlayUI()) overlay->PulseName(kHighlightPulseSeconds);
}

void CharacterView::HideRing() {
  if (Platform::SpriteView* ring = targetMarker.Get()) ring->GetNode().SetActive(false);
}

}  // namespace Orrindel::Client
