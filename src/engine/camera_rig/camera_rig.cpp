/*
 * Moves a real camera to follow the virtual camera with the highest priority, blending whenever
 * another takes over. Each takeover puts a layer on top of a stack, and a frame's shot is built
 * from the bottom layer upwards, so a blend can be interrupted by the next without a jump. Layers
 * hidden under a finished blend are dropped.
 */
#include "engine/camera_rig/camera_rig.h"

#include "engine/render/camera.h"
#include "engine/scene/roster.h"

namespace sandfin {
namespace {

Roster<CameraRig> rigs;

/// Blends heading, pitch and roll apart, so that the horizon stays level all the way.
Quat BlendLevel(Quat from, Quat to, float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? from : to;
  // Looking almost straight up or down, within about 8 degrees, heading and roll can no longer be
  // told apart, and blending them separately could spin the view.
  const bool isNearPole =
      std::max(std::abs((from * kForward).y), std::abs((to * kForward).y)) > 0.99F;
  if (isNearPole) return Slerp(from, to, t);
  const Vec3 a = ToEuler(from);
  const Vec3 b = ToEuler(to);
  return FromEuler({LerpAngle(a.x, b.x, t), LerpAngle(a.y, b.y, t), LerpAngle(a.z, b.z, t)});
}

Shot Blend(const Shot& from, const Shot& to, float t) {
  return {Lerp(from.position, to.position, t), BlendLevel(from.rotation, to.rotation, t),
          Lerp(from.fieldOfView, to.fieldOfView, t)};
}

}  // namespace

void CameraBlend::Describe(Type<CameraBlend>& type) {
  type.Field("from", &CameraBlend::from)
      .Field("to", &CameraBlend::to)
      .Field("seconds", &CameraBlend::seconds);
}

void CameraRig::Describe(Type<CameraRig>& type) {
  type.Field("blendSeconds", &CameraRig::blendSeconds)
      .Field("blendEase", &CameraRig::blendEase)
      .Field("blends", &CameraRig::blends);
}

void CameraRig::UpdateAll() {
  // The virtual cameras move first, so that the rigs blend this frame's shots and not the last
  // one's.
  for (const Ref<VirtualCamera>& camera : VirtualCamera::Enabled()) camera->Track(Time::Delta());
  rigs.ForEach([](CameraRig& rig) { rig.Update(Time::Delta()); });
}

Ref<VirtualCamera> CameraRig::LiveCamera() const {
  Ref<VirtualCamera> best = _layers.empty() ? nullptr : _layers.back().camera;
  if (best && !best->IsActiveAndEnabled()) best = nullptr;
  for (const Ref<VirtualCamera>& camera : VirtualCamera::Enabled()) {
    // Only a strictly higher priority takes over, so among equals the camera already live keeps
    // the view.
    if (!best || camera->priority > best->priority) best = camera;
  }
  return best;
}

void CameraRig::OnCreate() {
  // Kept from before the rig first writes to the camera, for shots that bring no field of view of
  // their own.
  if (const Ref<Camera> camera = GetComponent<Camera>()) _ownFieldOfView = camera->fieldOfView;
}

void CameraRig::OnEnable() {
  // With no layers left, a rig that is enabled again cuts to its live camera instead of blending
  // from an old view.
  _layers.clear();
  rigs.Join(*this);
}

void CameraRig::Update(float seconds) {
  const Ref<VirtualCamera> live = LiveCamera();
  if (live && (_layers.empty() || _layers.back().camera != live)) {
    _layers.push_back({.camera = live, .seconds = SecondsToBlendTo(*live)});
  }
  if (_layers.empty()) return;

  Shot shot;
  std::size_t covered = 0;
  for (std::size_t i = 0; i < _layers.size(); ++i) {
    Layer& layer = _layers[i];
    layer.age += seconds;
    // A layer whose camera is gone keeps its last shot, so a blend away from it can still finish.
    if (layer.camera) layer.shot = layer.camera->CurrentShot();
    if (layer.shot.fieldOfView <= 0) layer.shot.fieldOfView = _ownFieldOfView;
    // A finished layer hides those below it. A blend of 0 seconds finishes at once, which also
    // keeps the division below from meeting a zero. Halfway through a 2 second blend, age /
    // seconds is 0.5 before easing.
    if (layer.age >= layer.seconds) covered = i;
    shot = covered == i ? layer.shot
                        : Blend(shot, layer.shot, Eased(blendEase, layer.age / layer.seconds));
  }
  _layers.erase(_layers.begin(), _layers.begin() + covered);
  Show(shot);
}

float CameraRig::SecondsToBlendTo(const VirtualCamera& next) const {
  if (_layers.empty()) return 0;
  const Ref<VirtualCamera> last = _layers.back().camera;
  // The first fitting entry wins, so specific ones belong before those with empty names, which fit
  // any camera.
  for (const CameraBlend& blend : blends) {
    const bool fitsLast = blend.from.empty() || (last && blend.from == last->Name());
    if (fitsLast && (blend.to.empty() || blend.to == next.Name())) return blend.seconds;
  }
  return blendSeconds;
}

void CameraRig::Show(const Shot& shot) {
  GetTransform().SetPosition(shot.position);
  GetTransform().SetRotation(shot.rotation);
  if (const Ref<Camera> camera = GetComponent<Camera>()) camera->fieldOfView = shot.fieldOfView;
}

}  // namespace sandfin
