/*
 * Holds the quality levels and the one in force. Each function of the namespace goes through
 * Loaded, which reads the settings at the first call. The settings in force are a copy, not a
 * reference into the list, because SetLevel may join a new level with the old anti-aliasing.
 */
#include "engine/render/quality.h"

namespace sandfin {

void QualityLevel::Describe(Type<QualityLevel>& type) {
  type.Field("name", &QualityLevel::name)
      .Field("antiAliasing", &QualityLevel::antiAliasing)
      .Field("decoration", &QualityLevel::decoration);
}

void QualitySettings::Describe(Type<QualitySettings>& type) {
  type.Field("levels", &QualitySettings::levels);
}

namespace Quality {
namespace {

struct State {
  std::vector<QualityLevel> levels;
  int level = 0;
  QualityLevel current;
};

State& Loaded() {
  static State state;
  if (!state.levels.empty()) return state;
  const auto settings = Content::Load<QualitySettings>("render/quality.json");
  state.levels = settings ? settings->levels : state.levels;
  // A missing or empty file still gives one level, so the clamp and the index in SetLevel have
  // something to land on.
  if (state.levels.empty()) state.levels.push_back({"Default"});
  state.level = static_cast<int>(state.levels.size()) - 1;
  state.current = state.levels.back();
  return state;
}

}  // namespace

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const QualityLevel& level : Loaded().levels) names.push_back(level.name);
  return names;
}

int Level() { return Loaded().level; }

void SetLevel(int level, bool applyExpensiveChanges) {
  State& state = Loaded();
  const int antiAliasing = state.current.antiAliasing;
  state.level = Clamp(level, 0, static_cast<int>(state.levels.size()) - 1);
  state.current = state.levels[state.level];
  // With three levels, 7 becomes level 2; if the samples were 1 before, they stay 1 whatever level
  // 2 asks for.
  if (!applyExpensiveChanges) state.current.antiAliasing = antiAliasing;
}

const QualityLevel& Current() { return Loaded().current; }

}  // namespace Quality
}  // namespace sandfin
