#pragma once

#include "engine/text/text.h"

// A screen's layout may leave out any of its parts. These do nothing for one that is missing.

namespace sandfin {

inline void SetActiveIfSet(Ref<SceneObject> object, bool isActive) {
  if (object) object->SetActive(isActive);
}

/// Switches the component's whole object.
inline void SetActiveIfSet(Ref<Component> component, bool isActive) {
  if (component) component->Owner().SetActive(isActive);
}

inline void SetTextIfSet(Ref<Text> label, std::string text) {
  if (label) label->SetText(std::move(text));
}

}  // namespace sandfin
