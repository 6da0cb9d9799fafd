/*
 * Lists skills as buttons and turns a tap into a forced AI state. The list hands each spawned
 * entry its skill right away, while the entry finds the AI by itself on its own first frame. A tap
 * needs both and does nothing while either is null.
 */
#include "client/battle/dev/skill_tester.h"

#include "client/battle/world_services.h"
#include "client/content/content_manager.h"
#include "client/framework/utils/scene_object_utils.h"
#include "common/data/skill_definition.h"
#include "common/data/tuning.h"
#include "common/simulation/ai/attack_states.h"
#include "common/simulation/ai/character_ai.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "platform/assets/picture.h"
#include "platform/text/markup.h"

namespace Orrindel::Client {

void SkillTester::OnFirstFrame() {
  auto tuning = Common::Tuning::CurrentTuning();
  if (!container || !entryPrefab || !tuning || !tuning->SkillDefinitions) return;
  for (const auto& [id, skill] : *tuning->SkillDefinitions)
    if (skill && !skill->Name.empty())
      SceneObjectUtils::SpawnPrefabAs<SkillTesterEntry>(*entryPrefab, container.Get()).Init(skill);
}

void SkillTesterEntry::Init(const std::shared_ptr<Common::SkillDefinition>& s) {
  skill = s;
  if (!s) return;
  ContentManager* content = ContentManager::Instance();
  // An icon that the bundles do not have leaves the authored one.
  if (content && !s->Icon.empty() && content->Manifest().TryGetBundleForAsset(s->Icon))
    if (auto sprite = content->TryLoadAsset<Platform::Sprite>(s->Icon); sprite && icon) icon->Picture = sprite;
  if (nameLabel) nameLabel->SetText(Platform::Markup::Escape(s->Name));
}

void SkillTesterEntry::OnFirstFrame() {
  // This runs once: with no local character or dungeon at this moment, playerAI stays null and
  // OnClick returns early.
  const auto& local = WorldServices::Current().LocalCharacter;
  auto dungeon = local ? local->GetDungeon() : nullptr;
  if (dungeon) playerAI = dungeon->GetCharacterAI(*local);
}

void SkillTesterEntry::OnClick() {
  if (!playerAI || !skill) return;
  const auto& owner = playerAI->Owner();
  // The AI's selected target comes first and the owner's own target is the fallback. With neither,
  // the state is still forced, with a null target.
  Common::CharacterAI::CharacterPtr target = playerAI->SelectedTarget();
  if (!target && owner) target = owner->Target();
  playerAI->ForceState(std::make_shared<Common::StateUseSkill>(owner, target, skill), 0);
}

}  // namespace Orrindel::Client
