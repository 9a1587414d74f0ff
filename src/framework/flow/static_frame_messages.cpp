#include "framework/flow/static_frame_messages.h"

namespace sandfin::StaticFrameMessages {

void ComponentImpl::OnFrame() {
  std::exchange(_OnNextUpdate, {}).Raise();
  _OnUpdate.Raise();
}

void Init() {
  const Ref<SceneObject> object = SceneObject::Create("StaticFrameMessages");
  object->AddComponent<ComponentImpl>();
  object->KeepAcrossScenes();
}

}  // namespace sandfin::StaticFrameMessages
