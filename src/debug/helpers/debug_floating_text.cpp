/*
 * Shows short-lived labels in the world. `Draw` takes a label from the pool and sets its place,
 * text, colour and camera; the pool takes it back at the end of the frame, so a lasting label
 * needs a call in every frame.
 */
#include "debug/helpers/debug_floating_text.h"

#include "engine/scene/content.h"
#include "engine/text/text.h"

namespace sandfin {

void DebugFloatingText::Describe(Type<DebugFloatingText>& type) {
  type.Field("_uiText", &DebugFloatingText::_uiText);
}

void DebugFloatingText::Draw(Vec3 position, Vec3 camSpaceOffset, std::string text, Color colour,
                             Ref<Transform> cameraTrans) {
  const Ref<DebugFloatingTextPool> pool = DebugFloatingTextPool::_pInstance();
  // Without an initialised pool there is no label, and the call does nothing.
  const Ref<DebugFloatingText> label = pool->_pIsInitialised() ? pool->InstantiateTyped() : nullptr;
  if (!label) return;
  // The 0 as fourth component leaves out the camera's position: the offset is turned and scaled
  // with the camera, but not moved.
  if (cameraTrans) position += Vec3(cameraTrans->LocalToWorld() * Vec4(camSpaceOffset, 0));
  label->GetTransform().SetPosition(position);
  label->SetText(std::move(text));
  label->SetColour(colour);
  label->SetCamera(cameraTrans);
}

void DebugFloatingText::SetText(std::string newText) {
  if (_uiText) _uiText->SetText(std::move(newText));
}

void DebugFloatingText::SetColour(Color newColour) {
  if (_uiText) _uiText->color = newColour;
}

void DebugFloatingText::SetCamera(Ref<Transform> newCameraTrans) {
  // `exchange` stores the new camera and gives back the old one. A new camera turns the label at
  // once; with the same one, the turn waits for `OnLateFrame`.
  if (std::exchange(_cameraTrans, newCameraTrans) != newCameraTrans) FaceCamera();
}

void DebugFloatingText::FaceCamera() {
  if (_cameraTrans) GetTransform().SetRotation(_cameraTrans->Rotation());
}

Ref<SceneObject> DebugFloatingTextPool::_pTemplate() const {
  return Resources::LoadTemplate("DebugFloatingText");
}

}  // namespace sandfin
