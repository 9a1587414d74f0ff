#pragma once

#include <string>

/// All that the game asks of the tutorial.
namespace sandfin::Lessons {

bool IsComplete(const std::string& moduleId);
void StartTimedLevel();
void StartMapFlow();

}  // namespace sandfin::Lessons
