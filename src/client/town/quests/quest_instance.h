// One quest of the player as the server sends it: which definition, how far each objective has come and the
// server's state. Shared by the quest manager, its trackers and the screens that show it; trackers change its
// progress in place. Two instances with the same Id are the same quest, even from newer quest data.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "base/date_time.h"
#include "base/enum.h"
#include "base/fields.h"
#include "base/ordered_map.h"
#include "common/data/quest_definition.h"

namespace Orrindel::Client {

enum class QuestStatus : int32_t { Available = 0, Accepted = 1, Complete = 2, Expired = 3, Trashed = 4 };
constexpr auto EnumEntries(QuestStatus) {
  using S = QuestStatus;
  return std::array{EnumEntry{S::Available, "Available"}, EnumEntry{S::Accepted, "Accepted"},
                    EnumEntry{S::Complete, "Complete"}, EnumEntry{S::Expired, "Expired"},
                    EnumEntry{S::Trashed, "Trashed"}};
}

class QuestInstance {
 public:
  using ProgressMap = OrderedMap<std::string, int>;

  std::string Id;
  DateTime CreatedAt;
  ProgressMap Progress;                         // count per objective id
  std::optional<ProgressMap> PreviousProgress;  // Progress before the last local change; absent until one
  QuestStatus Status = QuestStatus::Available;

  static constexpr auto Fields() {
    using T = QuestInstance;
    return std::tuple{Field{"Id", &T::Id}, Field{"CreatedAt", &T::CreatedAt}, Field{"definitionId", &T::definitionId},
                      Field{"Progress", &T::Progress}, Field{"Status", &T::Status}};
  }

  const std::string& DefinitionId() const { return definitionId; }
  void SetDefinitionId(std::string id) { definitionId = std::move(id); }

  // Looked up in the current tuning on every read; an unknown id throws the lookup's error.
  std::shared_ptr<Common::QuestDefinition> Definition() const;
  Common::QuestType Type() const;
  int GoalCount() const;
  int ProgressCount() const;
  int ProgressCountPrevious() const;
  double Percentage() const;  // a real division: a goal of 0 gives infinity or NaN
  bool CanAccept() const { return Status == QuestStatus::Available; }
  bool IsReadyToComplete() const;

  // PreviousProgress takes a copy of Progress, which is then emptied.
  void ClearProgress();

 private:
  int CountIn(const ProgressMap& progress) const;
  std::string definitionId;
};

// By Id; null only equals null.
bool SameQuest(const std::shared_ptr<QuestInstance>& a, const std::shared_ptr<QuestInstance>& b);
inline bool operator==(const QuestInstance& a, const QuestInstance& b) { return a.Id == b.Id; }

}  // namespace Orrindel::Client
