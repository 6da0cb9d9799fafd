// Installs a small tuning document for one test and removes it afterwards, so that no test sees another's.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "common/data/tuning.h"

namespace Orrindel::Common::Testing {

class TuningTest : public ::testing::Test {
 protected:
  void TearDown() override { Tuning::SetCurrentTuning(nullptr); }

  static std::shared_ptr<Tuning> Install(std::string_view json) {
    auto tuning = Tuning::Parse(json);
    Tuning::SetCurrentTuning(tuning);
    return tuning;
  }

  template <class T>
  static std::shared_ptr<T> Row(const std::optional<Sheet<T>>& sheet, std::string_view id) {
    return Tuning::GetDefById(sheet, id);
  }
};

// Runs `call` and returns the message of the exception of type E that it throws; fails the test otherwise.
template <class E, class Call>
std::string MessageOf(Call&& call) {
  try {
    call();
  } catch (const E& error) {
    return error.what();
  } catch (const std::exception& other) {
    ADD_FAILURE() << "threw another error: " << other.what();
    return {};
  }
  ADD_FAILURE() << "threw nothing";
  return {};
}

}  // namespace Orrindel::Common::Testing
