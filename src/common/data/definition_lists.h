// Builders of the lists that definitions resolve from their stored ids and keep. A list is kept only once it is
// complete: when an id fails, nothing is stored and the next call fails the same way, instead of handing out
// the entries resolved before the failure as if they were all.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/data/tuning.h"

namespace Orrindel::Common {

template <class T>
using DefinitionList = std::vector<std::shared_ptr<T>>;

// Every id by direct index into the sheet, in order; the first id that is not there throws.
template <class T>
std::shared_ptr<const DefinitionList<T>> IndexEach(const std::optional<Sheet<T>>& sheet,
                                                   const std::vector<std::string>& ids) {
  auto list = std::make_shared<DefinitionList<T>>();
  list->reserve(ids.size());
  for (const std::string& id : ids) list->push_back(Tuning::IndexDefById(sheet, id));
  return list;
}

// The ids found in the sheet, in order; the others are skipped. An absent list of ids gives an empty list.
template <class T>
std::shared_ptr<const DefinitionList<T>> FindEach(const std::optional<Sheet<T>>& sheet,
                                                  const std::optional<std::vector<std::string>>& ids) {
  auto list = std::make_shared<DefinitionList<T>>();
  if (!ids) return list;
  for (const std::string& id : *ids)
    if (auto found = Tuning::TryGetDefById(sheet, id)) list->push_back(std::move(found));
  return list;
}

}  // namespace Orrindel::Common
