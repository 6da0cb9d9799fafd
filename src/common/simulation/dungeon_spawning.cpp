// Spawning characters and choosing where they appear: the dungeon's operations for the authoritative side of a
// room and for offline play.
#include "common/data/dungeon_definition.h"
#include "common/foundation/math_utils.h"
#include "common/foundation/random_utils.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "common/simulation/entity_behavior.h"
#include "common/simulation/simulation_links.h"

namespace Orrindel::Common {

// Owner, bot flag and position are set before SpawnInstantiated, because the spawn action run
// there also reports the character for sending.
Dungeon::CharacterPtr Dungeon::SpawnCharacter(std::shared_ptr<CharacterDefinition> def, int level, int ownerId,
                                              int faction, Vector pos, double lifespan, bool bot) {
  CharacterPtr c = InstantiateCharacter(std::move(def), level, faction);
  c->OwnerId = ownerId;
  c->IsBot = bot;
  c->SetInitialPosition(pos);
  return SpawnInstantiated(c, lifespan);
}

// Registers the character through the spawn action, which also reports it for sending, and gives it an AI; a
// lifespan above 0 makes the AI despawn it when it runs out.
Dungeon::CharacterPtr Dungeon::SpawnInstantiated(const CharacterPtr& c, double lifespan) {
  ExecuteAction(Links::CharacterSpawn(c, AdditionReason::Spawn));
  AttachBehavior(c, Links::CharacterAI(c, lifespan));
  return c;
}

Dungeon::CharacterPtr Dungeon::SpawnEnemy(std::shared_ptr<CharacterDefinition> def, CharacterFaction faction, int level,
                                          SpawnPosition pos, SpawnStyle style) {
  // Owner -1 means no creator, and a lifespan of 0 means the AI never despawns the enemy for
  // running out of time.
  return SpawnCharacter(std::move(def), level, -1, ToUnderlying(faction), GetRandomSpawnPosition(style, pos), 0, false);
}

Dungeon::CharacterPtr Dungeon::SpawnEnemy(std::shared_ptr<CharacterDefinition> def, CharacterFaction faction, int level,
                                          Vector pos) {
  return SpawnCharacter(std::move(def), level, -1, ToUnderlying(faction), pos, 0, false);
}

// A negative `health` keeps the value the character was instantiated with. A health of 0 spawns it
// already fainted, with the condition added before the spawn action runs.
Dungeon::CharacterPtr Dungeon::SpawnAIPlayer(const Player& player, CharacterFaction faction, int level, Vector pos,
                                             int health) {
  CharacterPtr c = InstantiatePlayerCharacter(player, 0, ToUnderlying(faction), level);
  c->SetInitialPosition(pos);
  c->IsBot = true;
  if (health >= 0) {
    c->Health = health;
    if (c->Health <= 0) c->AddStatusCondition(StatusCondition::Faint);
  }
  return SpawnInstantiated(c, 0);
}

// Unlike the other spawns, this attaches no AI. Passing InvalidVector as the position keeps the
// one set at instantiation. The delegate runs after that choice and before the spawn action, so it
// can still change the position and its changes are in place when the character is registered.
Dungeon::CharacterPtr Dungeon::AddPlayerCharacter(const Player& player, int actorNumber, CharacterFaction faction,
                                                  Vector overridePosition, int level,
                                                  const ModifyCharacterDelegate& modDelegate) {
  CharacterPtr c = InstantiatePlayerCharacter(player, actorNumber, ToUnderlying(faction), level);
  if (overridePosition != Vector::InvalidVector()) c->SetInitialPosition(overridePosition);
  if (modDelegate) modDelegate(c);
  ExecuteAction(Links::CharacterSpawn(c, AdditionReason::Spawn));
  return c;
}

Vector Dungeon::GetRandomSpawnPosition(SpawnStyle style, SpawnPosition position) const {
  BoundingBox b = BattleBounds();
  switch (style) {
    case SpawnStyle::Inside: return GetRandomPosition(position);
    case SpawnStyle::Outside: {
      // Drawn even when the side is given, so the number of random draws does not depend on
      // `position`. The coin only decides when the position is neither Left nor Right.
      bool coin = RandomUtils::GetBool();
      bool left = position == SpawnPosition::Left || (position != SpawnPosition::Right && coin);
      // Three units beyond the battle area: with X from 0 to 20 the character appears at -3 or 23.
      double x = left ? b.Min.X - 3 : b.Max.X + 3;
      return Vector(x, RandomUtils::Range(b.Min.Y, b.Max.Y));
    }
    case SpawnStyle::Top: {
      double x = RandomUtils::Range(b.Min.X, b.Max.X);
      // A fixed height a quarter below the upper edge: with Y from 0 to 8 this is 6. `position`
      // plays no part here or in Center.
      return Vector(x, b.Max.Y - 0.25 * b.Height());
    }
    // The ranges reach a quarter of the size to either side, so the point falls in the middle half
    // of the area.
    case SpawnStyle::Center: return GetRandomPositionNear(b.Center(), 0.25 * b.Width(), 0.25 * b.Height(), true);
  }
  // Reached only by a style value that matches no case.
  return GetRandomPosition(SpawnPosition::Any);
}

Vector Dungeon::GetRandomPosition(SpawnPosition pos) const {
  BoundingBox b = BattleBounds();
  BoundingBox area = b;
  // Right and Left narrow the choice to a strip 5 units wide along that edge, such as 15 to 20 in
  // an area from 0 to 20; other positions use the whole area.
  if (pos == SpawnPosition::Right)
    area = BoundingBox(Vector(b.Max.X - 5, b.Min.Y), b.Max);
  else if (pos == SpawnPosition::Left)
    area = BoundingBox(b.Min, Vector(b.Min.X + 5, b.Max.Y));
  return RandomUtils::RandomPointInBounds(area);
}

Vector Dungeon::GetRandomPositionNear(Vector v, double rangeX, double rangeY, bool useBattleBounds) const {
  // A vertical range of about 0 means "same as rangeX", so it cannot be used to ask for a purely
  // horizontal scatter.
  if (MathUtils::Approximately(rangeY, 0.0)) rangeY = rangeX;
  double dx = RandomUtils::Range(-rangeX, rangeX);
  double dy = RandomUtils::Range(-rangeY, rangeY);
  // Clamping moves a point that falls outside onto the edge instead of drawing again: with a right
  // edge at 20, 19 plus an offset of 3 gives 20, so points near an edge gather on it.
  return (useBattleBounds ? BattleBounds() : Bounds).Clamp(v + Vector(dx, dy));
}

Vector Dungeon::GetPVPSpawnPosition(CharacterFaction faction) const {
  BoundingBox b = BattleBounds();
  // Strips half a unit wide, set half a unit in from the edge: in an area from 0 to 20 attackers
  // get X from 0.5 to 1 and every other faction 19 to 19.5.
  BoundingBox strip = faction == CharacterFaction::Attacker
                          ? BoundingBox(Vector(b.Min.X + 0.5, b.Min.Y), Vector(b.Min.X + 1.0, b.Max.Y))
                          : BoundingBox(Vector(b.Max.X - 1.0, b.Min.Y), Vector(b.Max.X - 0.5, b.Max.Y));
  return Bounds.Clamp(RandomUtils::RandomPointInBounds(strip));
}

}  // namespace Orrindel::Common
