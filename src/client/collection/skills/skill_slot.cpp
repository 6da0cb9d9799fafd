/*
 * Shows a skill in its slot through one card, spawned on first need and reused after that, and
 * passes taps to the nearest handler above.
 */
#include "client/collection/skills/skill_slot.h"

#include "client/collection/cards/skill_card_view.h"
#include "client/framework/utils/scene_object_utils.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

void SkillSlot::Init(const std::shared_ptr<Common::SkillInstance>& skill) {
  if (!card && cardPrefab && cardContainer)
    card = Platform::HandleOf(&SceneObjectUtils::SpawnPrefabAs<SkillCardView>(*cardPrefab, cardContainer.Get()));
  if (!card) return;
  // An empty slot hides its card instead of destroying it.
  card->GetNode().SetActive(static_cast<bool>(skill));
  if (skill) card->Init(skill, nullptr);
}

void SkillSlot::OnClick() {
  // The search starts at the parent, so a handler on the slot's own node is not considered.
  for (Platform::Node* at = GetNode().Parent(); at; at = at->Parent()) {
    if (auto* handler = at->Find<ISkillSlotClickHandler>()) {
      handler->OnSkillSlotClicked(slotIndex, skillCategory);
      return;
    }
  }
}

}  // namespace Orrindel::Client
