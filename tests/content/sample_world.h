// The sample world's tuning as the content build assembles it from content/tuning, installed for each test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/data/tuning.h"
#include "common/data/tuning_folder.h"

namespace Orrindel::Common {

inline const std::filesystem::path kTuningFolder = std::filesystem::path(ORRINDEL_CONTENT_DIR) / "tuning";

class SampleWorldTuning : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    document = std::make_unique<Json>(TuningFolder::Assemble(kTuningFolder));
    tuning = Tuning::FromJson(*document);
  }
  static void TearDownTestSuite() {
    document.reset();
    tuning.reset();
  }
  void SetUp() override { Tuning::SetCurrentTuning(tuning); }
  void TearDown() override { Tuning::SetCurrentTuning(nullptr); }

  // The sheet as authored, for what the definitions keep to themselves.
  static const Json& RawSheet(std::string_view name) {
    const Json* sheet = document->Find(name);
    if (!sheet) throw KeyNotFoundError::WithMessage("The document has no sheet " + std::string(name));
    return *sheet;
  }
  static const Json& RawRow(std::string_view sheet, std::string_view id) {
    const Json* row = RawSheet(sheet).Find(id);
    if (!row) throw KeyNotFoundError::WithMessage(std::string(sheet) + " has no row " + std::string(id));
    return *row;
  }

  static inline std::unique_ptr<Json> document;
  static inline std::shared_ptr<Tuning> tuning;
};

// A set id must find its row; an absent one may find nothing.
template <class Id, class Ptr>
void ExpectResolves(const Id& id, const Ptr& found, const std::string& where) {
  if (id) {
    EXPECT_NE(found, nullptr) << where << " names " << *id << ", which is in no sheet";
  }
}

}  // namespace Orrindel::Common
