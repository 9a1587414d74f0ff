/*
 * Stands in for a positioning service by reading a file. Start sets the status to Initialising,
 * and FindPosition settles it as Running or Failed after the next frame begins. Callers follow
 * CurrentStatus, since neither Start nor LastPosition reports a failure.
 */
#include "engine/platform/location.h"

#include "engine/core/json.h"
#include "engine/core/task.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"

namespace sandfin::Location {
namespace {

/// A position takes a few dozen bytes.
constexpr std::uintmax_t kLargestFile = 64 << 10;

Status status = Status::Stopped;
Position lastPosition;

std::filesystem::path File() { return Application::DataFolder() / "location.json"; }

Task<> FindPosition() {
  co_await NextFrame();
  // Stop may have been called during the wait, and its status must stand. After two calls of
  // Start, the task that resumes second finds the status settled and leaves too.
  if (status != Status::Initialising) co_return;
  try {
    const Json json = ParseJson(Files::Read(File(), kLargestFile), File().native());
    // Both numbers are read before the assignment, so a missing one leaves the earlier position
    // whole.
    lastPosition = {json.at("latitude").get<float>(), json.at("longitude").get<float>()};
    status = Status::Running;
  } catch (const std::exception&) {
    status = Status::Failed;
  }
}

}  // namespace

bool IsEnabledByUser() { return Files::Exists(File()); }

void Start() {
  status = Status::Initialising;
  FindPosition();
}

void Stop() { status = Status::Stopped; }

Status CurrentStatus() { return status; }

Position LastPosition() { return lastPosition; }

}  // namespace sandfin::Location
