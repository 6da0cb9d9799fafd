// A registry of a dungeon's entities by id that remembers every id it ever registered, so that a received
// action can tell an entity that has not arrived yet (unknown id) from one that has left (known, not
// registered). Enumeration follows registration, except that an entity registered after removals takes the
// slot of the most recently freed one: queries that return the first match and ties between targets follow
// this order.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/error.h"

namespace Orrindel::Common {

template <class T>
class DungeonEntityCollection {
 public:
  std::vector<std::shared_ptr<T>> GetAll() const {
    std::vector<std::shared_ptr<T>> all;
    all.reserve(index.size());
    for (const auto& entity : slots)
      if (entity) all.push_back(entity);
    return all;
  }

  // Calls `visit` with each registered entity in enumeration order; the registry must not change meanwhile.
  template <class F>
  void ForEach(F&& visit) const {
    for (const auto& entity : slots)
      if (entity) visit(entity);
  }

  // Throws InvalidOperationError for an id that is registered already; the id is then not recorded again.
  void Add(const std::shared_ptr<T>& entity) {
    if (index.contains(entity->Id))
      throw InvalidOperationError("An item with the same key has already been added. Key: " +
                                  std::to_string(entity->Id));
    size_t slot;
    if (!freeSlots.empty()) {
      slot = freeSlots.back();
      freeSlots.pop_back();
      slots[slot] = entity;
    } else {
      slot = slots.size();
      slots.push_back(entity);
    }
    index.emplace(entity->Id, slot);
    knownIds.insert(entity->Id);
  }

  // Unregisters whatever is registered under the entity's id.
  void Remove(const std::shared_ptr<T>& entity) { RemoveId(entity->Id); }
  void RemoveId(int id) {
    auto found = index.find(id);
    if (found == index.end()) return;
    slots[found->second].reset();
    freeSlots.push_back(found->second);
    index.erase(found);
  }

  bool IsIdKnown(int id) const { return knownIds.contains(id); }
  std::shared_ptr<T> Get(int id) const {
    auto found = index.find(id);
    return found == index.end() ? nullptr : slots[found->second];
  }
  bool Contains(const std::shared_ptr<T>& entity) const { return entity && index.contains(entity->Id); }
  bool ContainsId(int id) const { return index.contains(id); }
  size_t Count() const { return index.size(); }

 private:
  std::vector<std::shared_ptr<T>> slots;
  std::vector<size_t> freeSlots;  // most recently freed last
  std::unordered_map<int, size_t> index;
  std::unordered_set<int> knownIds;  // grows for the dungeon's life; searched per received action
};

}  // namespace Orrindel::Common
