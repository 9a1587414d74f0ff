/*
 * Decides whether canvas groups let a transform take input, by walking up from it to the root.
 */
#include "engine/canvas/canvas_group.h"

namespace sandfin {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

bool CanvasGroup::AllowsInteraction(const Transform& transform) {
  const Ref<CanvasGroup> group = transform.GetComponent<CanvasGroup>();
  if (group && group->IsEnabled()) {
    if (!group->interactable) return false;
    // Reached only when this group is itself interactable, so ignoring the parents cannot undo its
    // own block.
    if (group->ignoreParentGroups) return true;
  }
  return !transform.Parent() || AllowsInteraction(*transform.Parent());
}

}  // namespace sandfin
