#include "client/collection/level_up/level_up_splash.h"

#include <fmt/format.h>

#include "base/error.h"
#include "base/numbers.h"
#include "common/data/level_definition.h"
#include "common/data/tuning.h"
#include "common/simulation/stat.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

namespace {

void SetShown(const Platform::Handle<Platform::Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

int LevelUpSplash::HealthOf(const Common::LevelDefinition& level) {
  for (const auto& stat : level.Stats) {
    if (stat && stat->Stat() == Common::Stat::Health) return RoundToInt<int>(stat->Value());
  }
  return 0;
}

void LevelUpSplash::Init(int level, std::function<void()> cb) {
  callback = std::move(cb);
  const auto& levels = Common::Tuning::Current()->LevelDefinitions;
  // Level 1 has no level before it; such a splash is a caller's mistake and shows nothing wrong silently.
  if (!levels || level < 2 || static_cast<size_t>(level) > levels->size())
    throw ArgumentOutOfRangeError(fmt::format("No level-up splash for level {0}", level));
  oldLevel = (*levels)[level - 2];
  newLevel = (*levels)[level - 1];

  if (levelLabel) levelLabel->Init(oldLevel->Level, 1);
  oldHealth = HealthOf(*oldLevel);
  newHealth = HealthOf(*newLevel);
  // A rate of 0 would never finish counting; a small old health still counts at one a second.
  if (healthLabel) healthLabel->Init(oldHealth, std::max(1, oldHealth / 5));
  if (healthChangeLabel) {
    healthChangeLabel->Init(newHealth - oldHealth, 10);
    healthChangeLabel->SetPrefixText("+");
  }

  SetShown(healthBarGO, false);
  bool unlocks = !newLevel->UnlockedText.empty();
  if (unlocks && unlockedFeatureLabel) unlockedFeatureLabel->SetText(newLevel->UnlockedText);
  SetShown(unlocksBarGO, unlocks);
  SetShown(okButtonGO, false);
  StartRoutine(Show());
}

Platform::Routine LevelUpSplash::Show() {
  if (levelLabel) levelLabel->SetValue(newLevel->Level);
  // The opening state hands over to a resting state when its clip ends, so this wait ends with it.
  while (animator && animator->StateName() == OpeningState) co_await Platform::WaitForSeconds(0.1);
  SetShown(healthBarGO, true);
  if (healthLabel) healthLabel->SetValue(newHealth);
  co_await Platform::WaitForSeconds(0.5);
  SetShown(okButtonGO, true);
  hasAnimationEnded = true;
}

void LevelUpSplash::SkipToEnd() {
  if (hasAnimationEnded) {
    Close();
    return;
  }
  SetShown(healthBarGO, true);
  if (healthLabel) healthLabel->SetValue(newHealth);
  SetShown(okButtonGO, true);
  for (Platform::Animator* each : GetNode().FindAllDown<Platform::Animator>()) each->SetSpeed(SkipSpeed);
  for (PulsingNumber* number : GetNode().FindAllDown<PulsingNumber>()) number->FinishAnimation = true;
  hasAnimationEnded = true;
}

void LevelUpSplash::Close() {
  // The overlay goes at once; the opener's action runs once, whichever way the splash closed.
  auto run = std::move(callback);
  callback = {};
  UIOverlay::Close();
  if (run) run();
}

}  // namespace Orrindel::Client
