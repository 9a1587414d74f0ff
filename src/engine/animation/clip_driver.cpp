/*
 * Advances the clip drivers, which join one roster when they are enabled. AdvanceAll moves each on
 * by its own clock, and PoseNewcomers later gives a pose, at zero seconds, to those still marked
 * as new.
 */
#include "engine/animation/clip_driver.h"

#include "engine/scene/roster.h"

namespace sandfin {
namespace {

Roster<ClipDriver> drivers;

}  // namespace

void ClipDriver::Describe(Type<ClipDriver>& type) {
  type.Field("clock", &ClipDriver::clock).Field("root", &ClipDriver::root);
}

void ClipDriver::AdvanceAll() {
  drivers.ForEach([](ClipDriver& driver) {
    driver._isNew = false;
    driver.Advance(Time::Delta(driver.clock));
  });
}

void ClipDriver::PoseNewcomers() {
  drivers.ForEach([](ClipDriver& driver) {
    if (std::exchange(driver._isNew, false)) driver.Advance(0);
  });
}

void ClipDriver::OnEnable() {
  _isNew = true;
  drivers.Join(*this);
}

}  // namespace sandfin
