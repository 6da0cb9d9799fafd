// What a view shows of its character's events, with a recording overlay and ticker in place of the real ones.
#include <gtest/gtest.h>

#include "client/battle/overlays/character_healthbar.h"
#include "common/data/animation_definition.h"
#include "common/data/emote_definition.h"
#include "common/data/interaction_definition.h"
#include "common/data/skill_action_definition.h"
#include "common/data/status_effect_definition.h"
#include "view_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

using State = CharacterAnimationState;
using Common::AttackResult;

struct Reactions : ViewFixture {
  void SetUp() override {
    ViewFixture::SetUp();
    // The layer has to exist before the characters are added. The world gives a view its overlay
    // while it handles the added event, so a view made without a layer would leave OverlayOf
    // nothing to return.
    ShowOverlays();
    dungeon = MakeDungeon();
    // With the dungeon held still, its characters change only through what a test calls on them.
    // Views and timed waits still advance with each step.
    world->Simulate = false;
    hero = AddHero(*dungeon, {3, 1}, R"({"Name": "<b>Rowan</b>"})");
    // Set after AddHero, so the LocalCharacter service still answers null while the hero's view is
    // being made. Tests that need the overlays to know the player send PlayerCharacterSet
    // afterwards.
    local = hero;
    goblin = AddMonster(*dungeon, "goblin", {5, 1});
    app.Step(60);  // past the entrances
  }
  // Throws when the view has no overlay, so the test ends with a message and not on a null
  // dereference.
  CharacterOverlayUI& OverlayOf(const std::shared_ptr<Common::Character>& c) {
    CharacterOverlayUI* overlay = ViewOf(c).OverlayUI();
    if (!overlay) throw NullReferenceError("no overlay");
    return *overlay;
  }
  CharacterInfoTicker& TickerOf(const std::shared_ptr<Common::Character>& c) {
    CharacterInfoTicker* ticker = OverlayOf(c).GetNode().FindDown<CharacterInfoTicker>(true);
    if (!ticker) throw NullReferenceError("no ticker under the overlay");
    return *ticker;
  }
  // Reads whichever model is active at the moment, so during a polymorph this is the state of the
  // swapped-in rig and not of the main one.
  State StateOf(const std::shared_ptr<Common::Character>& c) { return ViewOf(c).ActiveModelProxy()->CurrentState(); }

  std::shared_ptr<Common::Dungeon> dungeon;
  std::shared_ptr<Common::Character> hero, goblin;
};

TEST_F(Reactions, OverlaysAreStyledBySideAndOnlyPlayersAreNamedAsTheyWroteIt) {
  CharacterOverlayUI& heroOverlay = OverlayOf(hero);
  CharacterOverlayUI& goblinOverlay = OverlayOf(goblin);
  // The name holds markup characters. The label's text has them escaped, so the player sees the
  // typed tags as letters and gets no bold type.
  EXPECT_EQ(heroOverlay.characterName->Text, "&lt;b&gt;Rowan&lt;/b&gt;");
  EXPECT_EQ(goblinOverlay.characterName->Text, "");
  // The styles wait for a local character; the world announces it.
  Common::GlobalEventManager::Instance().SendEvent("WorldController:PlayerCharacterSet", nullptr, {});
  EXPECT_EQ(heroOverlay.Style(), CharacterOverlayUI::VisualStyle::Player);
  EXPECT_EQ(goblinOverlay.Style(), CharacterOverlayUI::VisualStyle::Enemy);
  // Health is written directly, without a damage event. The bar is read one frame later and must
  // then agree with the character's own percentage.
  goblin->Health = goblin->HealthMax() / 2;
  app.Step(1);
  ASSERT_NE(goblinOverlay.Healthbar(), nullptr);
  EXPECT_NEAR(goblinOverlay.Healthbar()->HealthPercentage(), goblin->HealthPercentage(), 1e-6);
}

TEST_F(Reactions, TheTickerShowsOnlyTheResultsThatHaveAWordAndEveryHitFlashes) {
  struct Case {
    AttackResult result;
    bool shown;
  };
  const Case cases[] = {{AttackResult::Normal, false},  {AttackResult::Skill, false},   {AttackResult::Reflect, false},
                        {AttackResult::Critical, true}, {AttackResult::Reversed, true}, {AttackResult::Miss, true},
                        {AttackResult::Block, true},    {AttackResult::Countered, true}};
  CharacterInfoTicker& ticker = TickerOf(goblin);
  for (const Case& c : cases) {
    // Emptied before each hit, or the word of an earlier result, such as Critical, would still
    // stand there when a silent one is checked.
    ticker.tickerText->SetText("");
    Common::DamageInfo damage;
    damage.Result = c.result;
    goblin->OnDamage(goblin, damage);
    // Text is expected when the row says so and WordOf has a word for the result. A row marked
    // true whose word is empty must therefore leave the ticker blank.
    EXPECT_EQ(!ticker.tickerText->Text.empty(), c.shown && !CharacterInfoTicker::WordOf(c.result).first.empty())
        << static_cast<int>(c.result);
    EXPECT_TRUE(ViewOf(goblin).ActiveModelProxy()->ColorFlash()->Enabled());
  }
  ticker.tickerText->SetText("");
  // A heal must leave the ticker as it was, so the text is cleared first and has to stay empty.
  goblin->OnHeal(goblin, 10);
  EXPECT_EQ(ticker.tickerText->Text, "");
  goblin->OnSkillImpact(Common::SkillResistanceOutcome::Resist, hero, goblin, nullptr);
  EXPECT_EQ(ticker.tickerText->Text, "RESIST");
  // A message goes through the same escaping as a player's name: tags arrive as visible
  // characters, here in white.
  goblin->ShowMessage(std::string("<b>hi</b>"));
  EXPECT_EQ(ticker.tickerText->Text, "&lt;b&gt;hi&lt;/b&gt;");
  EXPECT_EQ(ticker.tickerText->Colour, Platform::Color::White());
}

TEST_F(Reactions, AFaintedBattleCharacterEmotesWithItsBubbleButNoClipAndAnUnknownEmoteIsIgnored) {
  auto wave = Common::Tuning::GetDefById(Common::Tuning::Current()->Emotes, "wave");
  hero->Emote(wave);
  EXPECT_EQ(StateOf(hero), State::Emote);
  hero->Emote(nullptr);  // an id that the tuning does not know arrives as null
  // Lets the first wave run out, so that the state checked after the faint cannot be a leftover of
  // it.
  app.Step(120);
  hero->Faint();
  app.Step(90);
  Common::GlobalEventManager::Instance().SendEvent("WorldController:PlayerCharacterSet", nullptr, {});
  // Counted right before the second wave, so the difference measures what that one emote adds to
  // the queue, whatever was waiting already.
  size_t before = OverlayOf(hero).QueuedMessages();
  hero->Emote(wave);
  EXPECT_NE(StateOf(hero), State::Emote);
  EXPECT_EQ(OverlayOf(hero).QueuedMessages(), before + 1);  // the bubble, without the wave
  ASSERT_NE(OverlayOf(hero).Healthbar(), nullptr);
  // The bar object still exists while the hero is down; its node is switched off. Respawn switches
  // the same node on again, and no frame is needed for that.
  EXPECT_FALSE(OverlayOf(hero).Healthbar()->GetNode().ActiveSelf());
  hero->Respawn({3, 1});
  EXPECT_TRUE(OverlayOf(hero).Healthbar()->GetNode().ActiveSelf());
}

TEST_F(Reactions, AnInteractionWithoutAStartLoopsAtOnceAndStoppingEndsTheLoop) {
  auto interaction = std::make_shared<Common::InteractionDefinition>();
  // Nothing but the loop clip is set, so there is no start clip to wait for. The loop must be on
  // track 0 as soon as StartInteraction returns, and it runs under the Skill state.
  interaction->LoopAnimation = "cast";
  hero->StartInteraction(interaction);
  EXPECT_EQ(StateOf(hero), State::Skill);
  EXPECT_TRUE(ViewOf(hero).RigRenderer()->Tracks().Current(0)->Loop());
  hero->StopInteraction(interaction);
  EXPECT_EQ(StateOf(hero), State::None);
}

TEST_F(Reactions, StunStopsTheClipAndItsEffectsAndPolymorphSwapsTheRig) {
  auto attack = Common::Tuning::GetDefById(Common::Tuning::Current()->AnimationDefinitions, "monster_attack");
  ViewOf(goblin).PlayAnimation(State::Attack, attack);
  // Gives the attack time to start its visual effects. The assertion below makes sure there are
  // some, as otherwise the zero after the stun would prove nothing.
  app.Step(20);
  ASSERT_GT(ViewOf(goblin).ActiveModelProxy()->ActiveVisualEffectCount(), 0u);
  goblin->AddStatusCondition(Common::StatusCondition::Stun);
  EXPECT_EQ(StateOf(goblin), State::None);
  EXPECT_EQ(ViewOf(goblin).ActiveModelProxy()->ActiveVisualEffectCount(), 0u);

  // The view stays the same object through the polymorph, so this reference remains good. What
  // changes is which of its two proxies is active, and with it which rig node is switched on.
  CharacterView& view = ViewOf(goblin);
  goblin->AddStatusCondition(Common::StatusCondition::Polymorphed);
  EXPECT_EQ(view.ActiveModelProxy(), view.PolymorphProxy());
  EXPECT_TRUE(view.PolymorphProxy()->RigNode()->ActiveSelf());
  EXPECT_FALSE(view.MainModelProxy()->RigNode()->ActiveSelf());
  goblin->RemoveStatusCondition(Common::StatusCondition::Polymorphed);
  EXPECT_EQ(view.ActiveModelProxy(), view.MainModelProxy());
}

TEST_F(Reactions, AGroundSkillPlaysItsTargetEffectsWhereItLandsAndNothingWithoutAPlace) {
  auto action = std::make_shared<Common::SkillActionDefinition>(
      *Common::Tuning::GetDefById(Common::Tuning::Current()->SkillActions, "act_arrow_rain"));
  ASSERT_NE(action->TargetAnimation(), nullptr);
  size_t before = sounds.size();
  // InvalidVector stands for a skill without a landing place. After 90 frames the world must have
  // been asked for no ground effect.
  hero->OnSkillAction(hero, action, {}, Common::Vector::InvalidVector());
  app.Step(90);
  EXPECT_TRUE(world->GroundEffects.empty());
  hero->OnSkillAction(hero, action, {}, Common::Vector{6, 2});
  app.Step(90);
  ASSERT_FALSE(world->GroundEffects.empty());
  // The landing place {6, 2} becomes {6, 2, 2}: x and y are kept, and the depth equals the y of 2.
  EXPECT_EQ(world->GroundEffects.front().second, (Platform::Vec3{6, 2, 2}));
  EXPECT_GT(sounds.size(), before);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
