#pragma once

#include "engine/scene/content.h"

namespace sandfin {

struct QualityLevel {
  static void Describe(Type<QualityLevel>& type);

  std::string name;
  int antiAliasing = 1;  ///< Samples a pixel. A software driver always takes one.
  float decoration = 1;  ///< The share of scattered scenery and drifting motes that is drawn.
};

class QualitySettings : public Asset {
 public:
  static void Describe(Type<QualitySettings>& type);

  std::vector<QualityLevel> levels;
};

/// The levels of "render/quality.json", from low to high. The highest is the default.
namespace Quality {

std::vector<std::string> Names();
int Level();

/// Clamps the level. Anti-aliasing is the expensive change: without those it stays as it is.
void SetLevel(int level, bool applyExpensiveChanges = true);

/// The settings in force.
const QualityLevel& Current();

}  // namespace Quality
}  // namespace sandfin
