#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

/// Frame callbacks for static code, which has no component of its own.
namespace sandfin::StaticFrameMessages {

inline Event<> _OnUpdate;

/// Raised on the next frame, and then emptied.
inline Event<> _OnNextUpdate;

class ComponentImpl : public Component {
  void OnFrame() override;
};

void Init();

}  // namespace sandfin::StaticFrameMessages
