// A battle room over the small simulation tuning of tests/support, with helpers that place characters in it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "base/json.h"
#include "common/data/character_definition.h"
#include "common/data/tuning.h"
#include "common/foundation/random_utils.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "support/fixture.h"

namespace Orrindel::Common {

// A listener owned by the test, for events whose handlers are lambdas.
template <class... Args>
Delegate<Args...> Listener(const void* owner, std::type_identity_t<std::function<void(Args...)>> f) {
  return Delegate<Args...>::Of(owner, std::move(f));
}

class SimulationTest : public ::testing::Test {
 protected:
  using CharacterPtr = std::shared_ptr<Character>;
  static constexpr int kAttackers = 1;
  static constexpr int kDefenders = 2;

  void SetUp() override { Start(Json::Parse(Testing::ReadFixture("simulation_tuning.json")), 7); }
  void TearDown() override {
    dungeon.reset();
    Tuning::SetCurrentTuning(nullptr);
  }

  // Installs the tuning, seeds the random numbers and opens the battle room: the start of every fixture's
  // SetUp, the ones that add sheets of their own included.
  void Start(const Json& tuning, uint64_t seed) {
    Tuning::SetCurrentTuning(Tuning::FromJson(tuning));
    RandomUtils::Seed(seed);
    dungeon = std::make_shared<Dungeon>("battle");
  }

  static std::shared_ptr<CharacterDefinition> Monster(const std::string& id) {
    return Tuning::GetDefById(Tuning::Current()->MonsterDefinitions, id);
  }

  // A registered monster standing at `pos`.
  CharacterPtr Add(const std::string& id, int faction, Vector pos) {
    CharacterPtr c = dungeon->InstantiateCharacter(Monster(id), 1, faction);
    c->SetInitialPosition(pos);
    dungeon->AddCharacter(c, Dungeon::AdditionReason::Spawn);
    return c;
  }

  std::shared_ptr<Dungeon> dungeon;
};

}  // namespace Orrindel::Common
