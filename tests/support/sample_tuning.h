// A test fixture that installs the sample tuning document of this folder for each test and removes it after.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/data/tuning.h"
#include "support/fixture.h"

namespace Orrindel::Testing {

class SampleTuningTest : public ::testing::Test {
 protected:
  void SetUp() override { Common::Tuning::SetCurrentTuning(Common::Tuning::Parse(ReadFixture("sample_tuning.json"))); }
  void TearDown() override { Common::Tuning::SetCurrentTuning(nullptr); }

  static std::shared_ptr<Common::Tuning> Current() { return Common::Tuning::Current(); }
};

// The message of the error that `fn` throws, or a note that it threw nothing.
template <class Error, class Fn>
std::string MessageOf(Fn&& fn) {
  try {
    fn();
  } catch (const Error& error) {
    return error.what();
  }
  return "(nothing thrown)";
}

}  // namespace Orrindel::Testing
