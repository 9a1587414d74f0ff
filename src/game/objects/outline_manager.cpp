/*
 * Shows a group of outlines once, for `_visibilityTime` seconds. OnCreate watches the first
 * outline's object on behalf of the whole list, OnVisible switches the outlines on and starts the
 * timer, and OnFrame switches them off for good.
 */
#include "game/objects/outline_manager.h"

#include "game/level/game_manager.h"

namespace sandfin {

void OutlineManager::Describe(Type<OutlineManager>& type) {
  type.Field("_visibilityTime", &OutlineManager::_visibilityTime)
      .Field("_activationDistance", &OutlineManager::_activationDistance)
      .Field("_outlines", &OutlineManager::_outlines);
}

void OutlineManager::OnCreate() {
  // Without a first outline nothing is watched, so the others are left in the mode they had.
  if (_outlines.empty() || !_outlines.front()) return;
  const auto checker = _outlines.front()->Owner().AddComponent<MeshRendererVisibilityChecker>();
  checker->_OnBecameVisible.Subscribe(this, &OutlineManager::OnVisible);
}

void OutlineManager::OnVisible() {
  if (std::exchange(_isVisible, true)) return;
  SetMode(OutlineMode::Visible);
  _visibilityTimer = _visibilityTime;
}

void OutlineManager::OnFrame() {
  // The time runs only while there is a player.
  if (!_isVisible || _hasShownOutline || !GameManager::_pPlayer()) return;
  _visibilityTimer -= Time::Delta();
  _hasShownOutline = _visibilityTimer <= 0;
  if (_hasShownOutline) SetMode(OutlineMode::Disabled);
}

void OutlineManager::SetMode(OutlineMode mode) {
  for (const Ref<Outline>& outline : _outlines) {
    if (outline) outline->mode = mode;
  }
}

}  // namespace sandfin
