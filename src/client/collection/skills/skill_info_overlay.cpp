/*
 * Runs the large skill card overlay from opening to its delayed close. Init or InitReadonly stores
 * the skill and spawns the card; UpdateUI then derives the button states from the skill, again
 * after each matching update event. EquipSkill and ShowLevelingOverlay both leave through Close,
 * which plays the closing animation before the base class closes the overlay. Anything needed
 * after Close is therefore copied out of the members first.
 */
#include "client/collection/skills/skill_info_overlay.h"

#include "base/error_text.h"
#include "base/log.h"
#include "base/promise_timer.h"
#include "client/collection/cards/card_details_layout.h"
#include "client/collection/cards/full_card_views.h"
#include "client/collection/collection_links.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/scene_object_utils.h"
#include "common/foundation/global_event_manager.h"

namespace Orrindel::Client {

// The card is initialised from the skill member, so that must be set before this call. Without a
// template or container the overlay simply has no card.
void SkillInfoOverlay::SpawnCard(bool showQuantityBar) {
  if (!cardViewPrefab || !cardContainer) return;
  auto& spawned = SceneObjectUtils::SpawnPrefabAs<SkillCardViewFull>(*cardViewPrefab, cardContainer.Get());
  spawned.Init(skill, showQuantityBar);
  card = Platform::HandleOf(&spawned);
}

Promise<std::shared_ptr<Common::SkillDefinition>> SkillInfoOverlay::Init(std::shared_ptr<Common::SkillInstance> s,
                                                                         bool equipped) {
  // Each Init makes a fresh promise, so a choice can't settle one handed out earlier.
  actionPromise = Promise<std::shared_ptr<Common::SkillDefinition>>().WithName("SkillInfoOverlay:Equip");
  skill = std::move(s);
  isEquipped = equipped;
  SpawnCard(true);
  UpdateUI();
  return actionPromise;
}

void SkillInfoOverlay::InitReadonly(std::shared_ptr<Common::SkillInstance> s, bool showQuantityBar) {
  skill = std::move(s);
  SpawnCard(showQuantityBar);
  if (sidePanelGO) sidePanelGO->SetActive(false);
  if (equipButton) equipButton->GetNode().SetActive(false);
  LayOutCardAlone(GetNode());
}

void SkillInfoOverlay::UpdateUI() {
  // The equip button depends only on isEquipped, so it is set even when there is no skill; the
  // level-up controls need one.
  if (equipButton) equipButton->SetInteractable(!isEquipped);
  if (!skill) return;
  if (levelUpButton) levelUpButton->SetInteractable(skill->CanLevel());
  if (levelUpButtonLabel) levelUpButtonLabel->SetText(skill->IsMaxLevel() ? "MAX LEVEL" : "LEVEL UP");
}

void SkillInfoOverlay::EquipSkill() {
  auto chosen = skill ? skill->Skill() : nullptr;
  // The promise and the definition are copied because Close may end this overlay before Resolve
  // runs. With no skill the promise resolves with null, which listeners must accept.
  auto promise = actionPromise;
  Close();
  promise.Resolve(chosen);
}

void SkillInfoOverlay::ShowLevelingOverlay() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  UIOverlay* leveling = nullptr;
  try {
    // The new overlay is spawned before this one closes, so a failure leaves the player where they
    // were.
    leveling = &ui->SpawnOverlay<UIOverlay>(LevelingTemplate);
  } catch (const std::exception& error) {
    Log::Error("The skill levelling overlay could not be opened: {0}", error.what());
    return;
  }
  auto shown = skill;
  Close();
  if (CollectionLinks::InitSkillLeveling) CollectionLinks::InitSkillLeveling(leveling->GetNode(), shown);
}

void SkillInfoOverlay::PlayLevelUpAnimation() {
  if (card) card->PrepareForLevelingUp = true;
  if (auto* own = GetNode().Find<Platform::Animator>()) own->SetTrigger("level_up");
}

void SkillInfoOverlay::Close() {
  if (IsDestroyed()) return;
  double seconds = 0;
  if (animator) {
    animator->Play("close");
    seconds = animator->StateLength();
  }
  auto self = Platform::HandleOf(this);
  PromiseTimer* timer = CollectionLinks::Timer ? CollectionLinks::Timer() : nullptr;
  // With no timer, or an animation of zero length, the wait is already resolved and no delay is
  // added.
  auto wait = timer && seconds > 0 ? timer->WaitFor(seconds) : Promise<void>::Resolved();
  // The handle covers an overlay destroyed during the wait. The qualified call matters: a plain
  // Close() would dispatch back to this override and start the animation again.
  wait.Then([self] {
        if (self) self->UIOverlay::Close();
      })
      .Catch([](std::exception_ptr error) { Log::Error("Closing the skill overlay failed: {0}", ErrorText(error)); });
}

void SkillInfoOverlay::OnEnabled() {
  UIOverlay::OnEnabled();
  Common::GlobalEventManager::Instance().AddListener(CardViewFullBase::SkillUpdatedEvent, Platform::HandleOf(this),
                                                     &SkillInfoOverlay::OnSkillUpdated);
}

void SkillInfoOverlay::OnDisabled() {
  UIOverlay::OnDisabled();
  Common::GlobalEventManager::Instance().RemoveListener(CardViewFullBase::SkillUpdatedEvent, Platform::HandleOf(this),
                                                        &SkillInfoOverlay::OnSkillUpdated);
}

// Updates for other skills are ignored by Id. The new instance replaces the stored pointer, so the
// buttons and a later level-up use the fresh data.
void SkillInfoOverlay::OnSkillUpdated(std::string_view, Object*, const std::any& data) {
  auto* updated = std::any_cast<std::shared_ptr<Common::SkillInstance>>(&data);
  if (!updated || !*updated || !skill || (*updated)->Id != skill->Id) return;
  skill = *updated;
  UpdateUI();
}

}  // namespace Orrindel::Client
