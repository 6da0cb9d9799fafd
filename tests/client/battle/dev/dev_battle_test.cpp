// The developer tools of a battle: the animation previewer on a live preview, the skill tester on the local
// character's AI, and the stat inspector over a dungeon's two sides.
#include <gtest/gtest.h>

#include <set>

#include "../battle_fixture.h"
#include "client/battle/dev/animation_previewer.h"
#include "client/battle/dev/character_stat_inspector.h"
#include "client/battle/dev/developer_tools.h"
#include "client/battle/dev/skill_tester.h"
#include "client/battle/pvp/dungeon_info_ui.h"
#include "client/battle/views/view_services.h"
#include "client/framework/options/options_ui.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/session/analytics/service_links.h"
#include "common/data/animation_definition.h"
#include "common/data/animation_set.h"
#include "common/data/character_definition.h"
#include "common/data/skill_action_definition.h"
#include "common/data/skill_definition.h"
#include "common/data/tuning.h"
#include "common/simulation/ai/attack_states.h"
#include "common/simulation/ai/character_ai.h"
#include "platform/animation/rig_view.h"
#include "platform/scene/scene.h"

namespace Orrindel::Client::Testing {
namespace {

// The two sides in the numbers the simulation uses. Heroes join as the first and monsters as the
// second, which also decides whether a character lands in the inspector's attackers or defenders
// text.
constexpr int kAttacker = 1, kDefender = 2;

// Puts the developer tools into a battle scene by filling static hooks, then offers helpers that
// read the previewer through its scene nodes. The hooks are process-wide, so whatever SetUp
// installs has to be taken out again in TearDown or it would carry over into the next test.
class DevBattleTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    RegisterDeveloperTools();
    ServiceLinks::IsDevelopmentBuild = [] { return true; };
    // Reads the member at each call instead of keeping a copy, so a name that a test gives the
    // player after SetUp is the one the tools see.
    ServiceLinks::LocalPlayer = [this] { return player; };
    // The preview's view, as the session makes it: a character view that follows emotes only.
    UICharacterPreview::SpawnView = [](Platform::Node& root, const std::shared_ptr<Common::Character>& character,
                                       bool faceLeft, bool async) -> Platform::Node* {
      // The view is spawned and initialised on the layer of the node it hangs under, so it is
      // drawn together with the rest of the preview.
      std::string layer = Platform::Layers::NameOf(root.Layer());
      Platform::Node& node = ViewServices::Current().SpawnAsset("character_wrapper", &root, layer);
      auto* view = node.Find<CharacterView>();
      // The asynchronous path hands the work to a routine on the view and returns the node at
      // once. A caller may therefore hold a view whose rig does not exist yet, which is why the
      // tests wait for RigRenderer before reading tracks.
      if (async)
        view->StartRoutine(
            view->InitAsync(nullptr, character, layer, CharacterView::TrackingStyle::EmoteOnly, faceLeft));
      else
        view->Init(nullptr, character, layer, CharacterView::TrackingStyle::EmoteOnly, faceLeft);
      return &node;
    };
  }
  void TearDown() override {
    UICharacterPreview::SpawnView = {};
    // The LocalPlayer hook captures this fixture, so it must be gone before the fixture is.
    ServiceLinks::Reset();
    BattleFixture::TearDown();
  }
  // Both kinds of row hang under the same picker, so the entry type tells which list is showing:
  // an empty result for one type means that the other list has taken its place.
  template <class Entry>
  std::vector<Entry*> Rows(AnimationPreviewer& previewer) {
    return previewer.picker->FindAllDown<Entry>();
  }
  // Keeps the order of the rows, so comparing the result with a list checks the order as well as
  // the content.
  static std::vector<std::string> Labels(const std::vector<CharacterPreviewerEntry*>& rows) {
    std::vector<std::string> labels;
    labels.reserve(rows.size());
    for (auto* row : rows) labels.push_back(row->label->ShownText());
    return labels;
  }
  // Null while the preview has no character node. Ask again after each pick instead of keeping the
  // pointer, since a new character may come with a new view.
  CharacterView* PreviewView(AnimationPreviewer& previewer) {
    Platform::Node* node = previewer.preview->CharacterView();
    return node ? node->Find<CharacterView>() : nullptr;
  }
};

// The render manager of the previews lives once a run, so the previewer's cases share one test.
TEST_F(DevBattleTest, ThePreviewerListsTheCharactersThenTheAnimationsOfThePickedOneOnceEach) {
  // The name differs from the fixed row label on purpose: the list must say PLAYER while the
  // character itself is called Rowan.
  player->SetName("Rowan");
  OptionsUI::DeveloperTools::OpenAnimationPreviewer();
  Step(2);
  auto* previewer = app.GetScene().FindFirst<AnimationPreviewer>();
  ASSERT_NE(previewer, nullptr);
  std::vector<std::string> expected{"PLAYER"};
  std::shared_ptr<Common::CharacterDefinition> monster;
  // Rebuilds the expected list in the order of the definitions, leaving out nameless monsters. The
  // first named monster that also has AI skills becomes the one to pick, so that its animation
  // list has something in it.
  for (const auto& [id, def] : *Common::Tuning::Current()->MonsterDefinitions)
    if (!def->Name.empty()) {
      expected.push_back(def->Name);
      if (!monster && !def->AISkills().empty()) monster = def;
    }
  ASSERT_NE(monster, nullptr) << "the sample world has a monster with skills";
  EXPECT_EQ(Labels(Rows<CharacterPreviewerEntry>(*previewer)), expected);
  // Before a character is picked the preview has no rig: a pick has nothing to play on, and does nothing.
  previewer->OnAnimationPicked(Common::Tuning::Current()->AnimationDefinitions->begin()->second);
  EXPECT_EQ(previewer->animationName->Text, "");

  app.Tap(monster->Name);
  EXPECT_EQ(previewer->characterName->ShownText(), monster->Name);
  ASSERT_NE(previewer->preview->GetCharacter(), nullptr);
  EXPECT_EQ(previewer->preview->GetCharacter()->Definition(), monster);
  auto rows = Rows<AnimationPreviewerEntry>(*previewer);
  EXPECT_TRUE(Rows<CharacterPreviewerEntry>(*previewer).empty()) << "one list: the characters made way";
  ASSERT_FALSE(rows.empty());
  // Compares definitions by pointer, not by Id. The insert reports false when a definition comes a
  // second time, so the loop finds duplicates while it collects the set.
  std::set<std::shared_ptr<Common::AnimationDefinition>> listed;
  for (auto* row : rows) {
    EXPECT_TRUE(listed.insert(row->Definition()).second) << row->Definition()->Id << " is listed twice";
    EXPECT_EQ(row->label->ShownText(), row->Definition()->Id);
  }
  // Since no row repeats, equal sets mean that the rows are exactly the previewer's animations,
  // with none missing and none extra.
  EXPECT_EQ(listed, previewer->Animations());
  auto set = previewer->preview->GetCharacter()->Animations();
  if (auto attacks = set->AttackAnimations(); attacks && !attacks->empty()) {
    EXPECT_EQ(rows.front()->Definition(), attacks->front()) << "attacks come first";
  }

  auto* view = PreviewView(*previewer);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(app.WaitUntil([&] { return view->RigRenderer() != nullptr; }));

  // Keeps the definition itself, so the checks after the tap do not depend on the row still being
  // there.
  auto picked = rows.back()->Definition();
  app.Tap(rows.back()->GetNode());
  EXPECT_EQ(previewer->animationName->ShownText(), picked->Id);
  // The track name can be foretold only if the definition names a skeleton animation of its own
  // and does not defer to the attack animation. For other picks only the shown name is checked.
  if (picked->SkeletonAnimation && !picked->UseAttackAnimation) {
    auto playing = view->RigRenderer()->Tracks().Current(0);
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->Name(), *picked->SkeletonAnimation) << "the preview plays the pick";
  }
  Step(10);
  app.SaveScreenshot("dev_animation_previewer");

  app.Tap(previewer->characterName->GetNode());
  EXPECT_EQ(Labels(Rows<CharacterPreviewerEntry>(*previewer)), expected) << "the name lists the characters again";

  // The player's own hero, with the animations of every named skill of the tuning.
  app.Tap("PLAYER");
  const auto& hero = previewer->preview->GetCharacter();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->Definition(), nullptr);
  EXPECT_EQ(hero->Name(), std::optional<std::string>("Rowan"));
  EXPECT_EQ(previewer->characterName->ShownText(), "PLAYER");
  // Works out the expected animations independently of the previewer. The hero is passed to
  // GetAnimation because the answer may depend on who performs the action; skills without actions,
  // empty entries and actions without an animation add nothing.
  std::set<std::shared_ptr<Common::AnimationDefinition>> skillAnimations;
  for (const auto& [id, skill] : *Common::Tuning::Current()->SkillDefinitions)
    if (!skill->Name.empty() && skill->Actions)
      for (const auto& entry : *skill->Actions)
        if (auto action = entry.Action())
          if (auto animation = action->GetAnimation(hero.get())) skillAnimations.insert(animation);
  ASSERT_FALSE(skillAnimations.empty());
  // Only containment is required, because the list may also hold animations that no skill uses.
  for (const auto& animation : skillAnimations)
    EXPECT_TRUE(previewer->Animations().contains(animation)) << animation->Id;
  EXPECT_EQ(Rows<AnimationPreviewerEntry>(*previewer).size(), previewer->Animations().size());
  ASSERT_TRUE(app.WaitUntil([&] { return PreviewView(*previewer)->RigRenderer() != nullptr; }));
  Step(10);
  app.SaveScreenshot("dev_animation_previewer_player");
}

TEST_F(DevBattleTest, ASkillTesterEntryMakesTheLocalCharacterUseItsSkillOnItsTarget) {
  MakeDungeon("meadow_path");
  auto hero = AddHero(7, kAttacker, {10, 2});
  auto goblin = AddMonster("goblin", kDefender, {13, 2});
  auto ai = std::make_shared<Common::CharacterAI>(hero, 0);
  dungeon->AttachBehavior(hero, ai);
  ai->SetSelectedTarget(goblin);
  // Together with the target, this is what gives the tap its effect: the next test attaches an AI
  // in the same way but leaves the local character unset, and nothing happens.
  WorldServices::Current().LocalCharacter = hero;

  auto& tester = SceneObjectUtils::SpawnPrefab<SkillTester>("ui/debug/skill_tester", canvas);
  Step(3);
  auto entries = tester.container->FindAllDown<SkillTesterEntry>();
  std::vector<std::shared_ptr<Common::SkillDefinition>> named;
  // Nameless skills get no row. The rest keep the order of the definitions, so row i can be
  // matched with named[i].
  for (const auto& [id, skill] : *Common::Tuning::Current()->SkillDefinitions)
    if (!skill->Name.empty()) named.push_back(skill);
  ASSERT_EQ(entries.size(), named.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i]->Skill(), named[i]);
    EXPECT_EQ(entries[i]->nameLabel->ShownText(), named[i]->Name);
  }
  app.SaveScreenshot("dev_skill_tester");

  app.Tap(entries.front()->GetNode());
  // The cast gives null if any other kind of state is on top, so the check below also proves that
  // the skill state was put above the rest.
  auto state = std::dynamic_pointer_cast<Common::StateUseSkill>(ai->TopState());
  ASSERT_NE(state, nullptr) << ai->DebugStateName();
  EXPECT_EQ(state->Skill(), named.front());
  EXPECT_EQ(ai->AutoPlayCooldown, 0);
}

TEST_F(DevBattleTest, ASkillTesterWithoutALocalCharacterDoesNothing) {
  MakeDungeon("meadow_path");
  auto hero = AddHero(7, kAttacker, {10, 2});
  auto ai = std::make_shared<Common::CharacterAI>(hero, 0);
  dungeon->AttachBehavior(hero, ai);
  auto& tester = SceneObjectUtils::SpawnPrefab<SkillTester>("ui/debug/skill_tester", canvas);
  Step(3);
  auto entries = tester.container->FindAllDown<SkillTesterEntry>();
  ASSERT_FALSE(entries.empty());
  // The count shows that no state was pushed, and the cast after the tap shows that the top one
  // was not swapped for a skill state at the same depth.
  size_t states = ai->StateCount();
  app.Tap(entries.front()->GetNode());
  EXPECT_EQ(ai->StateCount(), states);
  EXPECT_EQ(std::dynamic_pointer_cast<Common::StateUseSkill>(ai->TopState()), nullptr);
}

TEST_F(DevBattleTest, TheStatInspectorListsEachSideWithItsNumbersAndNamesShowLiterally) {
  MakeDungeon("meadow_path");
  // The name carries markup of its own. It has to come out as &lt;b&gt;, or the text would turn
  // bold instead of showing the tags.
  AddHero(7, kAttacker, {10, 2}, "<b>Ann</b>");
  auto goblin = AddMonster("goblin", kDefender, {13, 2});
  auto bat = AddMonster("bat", kDefender, {14, 2});
  auto& node =
      SceneObjectUtils::SpawnPrefab<CharacterStatInspector>("ui/debug/character_stat_inspector", canvas).GetNode();
  DungeonInfoUI::InitCharacterStatInspector(node, dungeon);
  auto* inspector = node.Find<CharacterStatInspector>();
  Step(3);
  std::string attackers = inspector->attackers->Text, defenders = inspector->defenders->Text;
  // Searching backwards from position 0 can match only at the start, so a result of 0 means that
  // the text begins with this heading.
  EXPECT_EQ(
      attackers.rfind("<color=orange><b>&lt;b&gt;Ann&lt;/b&gt;</b></color> (1) <color=orange><b>HP:</b></color>", 0),
      0u)
      << attackers;
  // One block per character, in the order in which they joined: goblin, then bat.
  EXPECT_EQ(defenders, CharacterStatInspector::CharacterText(*goblin) + CharacterStatInspector::CharacterText(*bat));
  std::string block = CharacterStatInspector::CharacterText(*goblin);
  for (const char* line :
       {"<b>Attack/Rate:</b></color> ", "<color=orange><b>Inventory:</b></color> ",
        "<color=orange><b>Skills:</b></color> ", "<color=orange><b>Active Perks:</b></color> ",
        "<color=orange><b>Dormant Perks:</b></color> ", "<color=orange><b>Tags:</b></color> ",
        "<color=orange><b>Aggressor Tags:</b></color> ", "<color=orange><b>Target Tags:</b></color> "})
    EXPECT_NE(block.find(line), std::string::npos) << line;
  EXPECT_TRUE(block.ends_with("\n\n")) << "an empty line after each block";
  std::string skills;
  // Joins with a comma only from the second skill on: ids a and b give "a, b", and a goblin
  // without skills gives an empty string.
  for (const auto& skill : goblin->EquippedSkills) skills += (skills.empty() ? "" : ", ") + skill->Id;
  EXPECT_NE(block.find("<color=orange><b>Skills:</b></color> " + skills + "\n"), std::string::npos) << block;

  // Written straight to the field with no event sent, so the new number can appear only if the
  // text is rebuilt on the next step.
  goblin->Health = 1;
  Step();
  EXPECT_NE(inspector->defenders->Text.find("<color=orange><b>HP:</b></color> 1 / "), std::string::npos)
      << "redrawn every frame";
  app.SaveScreenshot("dev_character_stat_inspector");
  // The handle turns false once the inspector is destroyed, whereas the raw pointer must not be
  // touched after the tap.
  auto shown = Platform::HandleOf(inspector);
  app.Tap(*node.FindChild("Panel/Close"));
  EXPECT_FALSE(shown);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
