// The three operations by which every peer mirrors a skill area: its spawn, each use of its skills on the
// listed targets, and its despawn. A received area has no rules of its own; it is timed out by its despawn.
#pragma once

#include <memory>
#include <vector>

#include "common/simulation/actions/synchronized_action.h"

namespace Orrindel::Common {

class Character;
class SkillArea;
class SkillInfo;

// The base of actions on an existing area.
class SkillAreaAction : public SynchronizedAction {
 public:
  enum class BaseParameters : uint8_t { Id = 0, ParameterCount = 1 };
  SkillAreaAction(DungeonOperationId id, const std::shared_ptr<Common::Dungeon>& d);
  SkillAreaAction(DungeonOperationId id, const std::shared_ptr<SkillArea>& area);

  OperationData Serialize() const override;
  void Deserialize(const OperationData& data) override;
  // Waits for an area the dungeon has never held; dismisses one that has gone.
  ValidationStatus Validate() override;

  const std::shared_ptr<SkillArea>& Area() const { return skillArea; }

 protected:
  std::shared_ptr<SkillArea> skillArea;
  int areaId = 0;
};

class SkillAreaDespawn : public SkillAreaAction {
 public:
  explicit SkillAreaDespawn(const std::shared_ptr<Common::Dungeon>& d);
  explicit SkillAreaDespawn(const std::shared_ptr<SkillArea>& area);
  void Execute() override;
};

// One use of an area's skill step on its targets.
class SkillAreaSkillAction : public SkillAreaAction {
 public:
  enum class Parameters : uint8_t { Targets = 1, SkillInfo = 2, Count = 3 };
  explicit SkillAreaSkillAction(const std::shared_ptr<Common::Dungeon>& d);
  SkillAreaSkillAction(const std::shared_ptr<SkillArea>& area, std::vector<std::shared_ptr<Character>> targets,
                       std::shared_ptr<Common::SkillInfo> info);

  OperationData Serialize() const override;
  void Deserialize(const OperationData& data) override;
  // The area's rule, then the targets present now; none present dismisses.
  ValidationStatus Validate() override;
  void Execute() override;

  std::vector<std::shared_ptr<Character>> Targets;
  std::shared_ptr<Common::SkillInfo> SkillInfo;

 private:
  std::vector<int32_t> targetIds;
};

// Adds a received area. A second spawn of an id the dungeon holds is dismissed.
class SkillAreaSpawn : public SynchronizedAction {
 public:
  enum class Parameters : uint8_t {
    Id = 0,
    OwnerId = 1,
    Definition = 2,
    LocationX = 3,
    LocationY = 4,
    Faction = 5,
    Power = 6
  };
  explicit SkillAreaSpawn(const std::shared_ptr<Common::Dungeon>& d);
  explicit SkillAreaSpawn(const std::shared_ptr<SkillArea>& area);

  OperationData Serialize() const override;
  // The definition id must name an area of the tuning.
  void Deserialize(const OperationData& data) override;
  ValidationStatus Validate() override;
  void Execute() override;

  const std::shared_ptr<SkillArea>& Area() const { return skillArea; }

 private:
  std::shared_ptr<SkillArea> skillArea;
};

}  // namespace Orrindel::Common
