#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace sandfin {

/// Something in the running level that is still worth swimming to.
struct Errand {
  enum class Kind { Touch, Boost, Hunt, Ram, Watch, Leave };

  Kind kind;
  Ref<Component> target;
};

/// What is left to do for all the stars and molluscs of the current stage, the most pressing first
/// and the exit last.
std::vector<Errand> ListErrands();

/// Whether the level still needs a boost to be used up, with nothing to ram.
bool WantsToBurnBoost();

}  // namespace sandfin
