#include "game/flow/lessons.h"

namespace sandfin::Lessons {

bool IsComplete(const std::string&) { return false; }
void StartTimedLevel() {}
void StartMapFlow() {}

}  // namespace sandfin::Lessons
