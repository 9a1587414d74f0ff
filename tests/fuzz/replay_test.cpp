/*
 * Runs the kept fuzz cases as ordinary tests, one for each target, against a started app whose
 * data folder is mounted as content. A case fails when an exception escapes the target or is
 * logged on the way.
 */
#include "engine/platform/files.h"
#include "fuzz/targets.h"
#include "support/app_test.h"
#include "support/source_tree.h"

namespace sandfin {
namespace {

class Fuzz : public AppTest, public testing::WithParamInterface<std::string> {};

TEST_P(Fuzz, KeptCasesAreReadOrRefused) {
  Content::Mount(DataFolder());
  Start();
  const Subscription watch = Log::OnLogged().Subscribe(
      [](const LogEntry& entry) { EXPECT_NE(entry.type, LogType::Exception) << entry.message; });
  // The parameter names both folder and target; directory_iterator throws for a missing folder,
  // which fails the test.
  for (const auto& file :
       std::filesystem::directory_iterator(SourceTree() / "tests/fuzz/cases" / GetParam())) {
    EXPECT_NO_THROW(FuzzTargets().at(GetParam())(Files::Read(file))) << file.path();
  }
  Log::OnLogged().Unsubscribe(watch);
  TakeLog("");
}

std::vector<std::string> TargetNames() {
  std::vector<std::string> names;
  for (const auto& [name, target] : FuzzTargets()) names.push_back(name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(, Fuzz, testing::ValuesIn(TargetNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace sandfin
