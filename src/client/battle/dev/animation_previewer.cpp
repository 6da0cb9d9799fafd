/*
 * Drives a list that switches between two kinds of row. The first frame fills it with characters;
 * picking one starts the preview and swaps the rows for that character's animations, and picking
 * an animation plays it on the preview's view. Each row keeps the definition it was given and
 * hands it to the nearest handler above it, so rows need no link to the previewer itself.
 */
#include "client/battle/dev/animation_previewer.h"

#include "client/battle/views/character_view.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/session/analytics/service_links.h"
#include "common/data/animation_definition.h"
#include "common/data/animation_set.h"
#include "common/data/character_definition.h"
#include "common/data/skill_action_definition.h"
#include "common/data/skill_definition.h"
#include "common/data/tuning.h"
#include "common/player/player.h"
#include "common/simulation/character.h"
#include "platform/scene/node.h"
#include "platform/text/markup.h"

namespace Orrindel::Client {

namespace {
constexpr double kPreviewSize = 1.8;
constexpr bool kFaceLeft = false;
}  // namespace

// Null is a valid definition here and gives the row the fixed player label. Names are escaped
// because the label reads markup.
void CharacterPreviewerEntry::Init(const std::shared_ptr<Common::CharacterDefinition>& def) {
  definition = def;
  if (label) label->SetText(def ? Platform::Markup::Escape(def->Name) : PlayerLabel);
}

void CharacterPreviewerEntry::OnClick() {
  if (auto* handler = GetNode().FindUp<IAnimationPreviewerHandler>()) handler->OnCharacterPicked(definition);
}

void AnimationPreviewerEntry::Init(const std::shared_ptr<Common::AnimationDefinition>& def) {
  definition = def;
  if (label && def) label->SetText(Platform::Markup::Escape(def->Id));
}

void AnimationPreviewerEntry::OnClick() {
  if (auto* handler = GetNode().FindUp<IAnimationPreviewerHandler>()) handler->OnAnimationPicked(definition);
}

void AnimationPreviewer::ListCharacters() {
  if (!picker || !characterPrefab) return;
  SceneObjectUtils::DestroyChildren(*picker);
  // The hero's row comes before the tuning check, so it is listed even when no tuning is loaded.
  SceneObjectUtils::SpawnPrefabAs<CharacterPreviewerEntry>(*characterPrefab, picker.Get()).Init(nullptr);
  auto tuning = Common::Tuning::CurrentTuning();
  if (!tuning || !tuning->MonsterDefinitions) return;
  for (const auto& [id, monster] : *tuning->MonsterDefinitions)
    if (monster && !monster->Name.empty())
      SceneObjectUtils::SpawnPrefabAs<CharacterPreviewerEntry>(*characterPrefab, picker.Get()).Init(monster);
}

// The argument refers to the clicked row's own member, and ListAnimations destroys the rows, so it
// must not be read after that call.
void AnimationPreviewer::OnCharacterPicked(const std::shared_ptr<Common::CharacterDefinition>& def) {
  if (characterName)
    characterName->SetText(def ? Platform::Markup::Escape(def->Name) : CharacterPreviewerEntry::PlayerLabel);
  if (!preview) return;
  if (def) {
    preview->InitAsync(def, kFaceLeft, kPreviewSize);
  } else if (auto player = ServiceLinks::Player()) {
    preview->InitAsync(*player, kFaceLeft, kPreviewSize);
  } else {
    return;  // no session, so no hero to show
  }
  // The list is built from the preview's character, not from its rig, so it need not wait for the
  // rig. Without a character the rows stay as they are.
  if (const auto& character = preview->GetCharacter()) ListAnimations(*character);
}

// The set is cleared together with the rows, as AddAnimation would otherwise take animations of
// the previous character for duplicates.
void AnimationPreviewer::ListAnimations(const Common::Character& c) {
  animations.clear();
  if (picker) SceneObjectUtils::DestroyChildren(*picker);
  if (auto set = c.Animations()) {
    if (auto attacks = set->AttackAnimations())
      for (const auto& attack : *attacks) AddAnimation(attack);
    AddAnimation(set->CriticalAnimation());
    if (auto spawns = set->SpawnAnimations())
      for (const auto& spawn : *spawns) AddAnimation(spawn);
    AddAnimation(set->DefenderSpawnAnimation());
    AddAnimation(set->DeathAnimation());
  }
  auto addSkill = [&](const std::shared_ptr<Common::SkillDefinition>& skill) {
    if (!skill || !skill->Actions) return;
    // The action is asked with the character, since the animation may depend on who performs it.
    for (const auto& entry : *skill->Actions)
      if (auto action = entry.Action()) AddAnimation(action->GetAnimation(&c));
  };
  // A character with a definition lists its own AI skills. One without, the hero, lists every
  // named skill in the tuning, whether equipped or not.
  if (const auto& def = c.Definition()) {
    for (const auto& skill : def->AISkills()) addSkill(skill);
  } else if (auto tuning = Common::Tuning::CurrentTuning(); tuning && tuning->SkillDefinitions) {
    for (const auto& [id, skill] : *tuning->SkillDefinitions)
      if (skill && !skill->Name.empty()) addSkill(skill);
  }
}

// Two skills that share one definition object get one row, as the second insert fails. Two objects
// with equal ids get a row each, because the set compares pointers.
void AnimationPreviewer::AddAnimation(const std::shared_ptr<Common::AnimationDefinition>& def) {
  if (!def || !animations.insert(def).second || !picker || !animationPrefab) return;
  SceneObjectUtils::SpawnPrefabAs<AnimationPreviewerEntry>(*animationPrefab, picker.Get()).Init(def);
}

void AnimationPreviewer::OnAnimationPicked(const std::shared_ptr<Common::AnimationDefinition>& def) {
  // The preview's rig loads over frames; a pick before it is there has nothing to play on, and does nothing.
  Platform::Node* shown = preview ? preview->CharacterView() : nullptr;
  auto* view = shown ? shown->Find<CharacterView>() : nullptr;
  if (!def || !view || !view->RigRenderer()) return;
  // Set only after the checks, so a pick that cannot play leaves the shown name alone.
  if (animationName) animationName->SetText(Platform::Markup::Escape(def->Id));
  view->PlayAnimation(CharacterAnimationState::Skill, def, {}, 1);
}

}  // namespace Orrindel::Client
