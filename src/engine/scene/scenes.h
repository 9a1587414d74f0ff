#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/task.h"

namespace sandfin {

enum class LoadSceneMode { Single, Additive };

/// Loads the files of the pack's "scenes" folder, each known by its name without the extension.
namespace Scenes {

std::vector<std::string> All();
bool Exists(std::string_view name);
std::string PathOf(std::string_view name);

/// Milliseconds of a frame in which a load may read the templates that its scene needs, before the
/// frame that builds the scene from them. Each frame reads at least one, so that a load always
/// ends; with none, a load is carried out whole in the next frame, and takes the same number of
/// frames on every machine.
inline std::optional<double> readingBudget = 8;

/// Loads the scene at the start of a coming frame: the templates that it needs are read over
/// frames within `readingBudget`, and then the scene is built and put in place in one frame.
/// `Single` then first destroys everything that is not kept across scenes. A scene that cannot be
/// read is logged, changes nothing and gives false. Loads are carried out in the order asked for.
Task<bool> Load(std::string name, LoadSceneMode mode = LoadSceneMode::Single);

/// At the start of the next frame, once the loads asked for before it are done, destroys everything
/// that is not kept across scenes and lets go of the assets that only it used, as when a screen is
/// about to hide the scene until another loads. The active scene's name stays.
Task<bool> Clear();

/// Carries out the loads that have been asked for, as far as this frame allows. Only the frame loop
/// calls it.
void RunPendingLoads();

/// Carries out the loads that have been asked for, whole, as before the first frame.
void FinishPendingLoads();

/// The scene that was last loaded alone.
const std::string& ActiveName();

/// Seconds of game time since then.
float TimeSinceLoad();

/// Raised after a scene's creation hooks and before its first-frame hooks.
Event<const std::string&, LoadSceneMode>& OnLoaded();

}  // namespace Scenes
}  // namespace sandfin
