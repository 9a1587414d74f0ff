#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/text/text.h"
#include "framework/pools/template_pool.h"
#include "framework/utility/extensions.h"
#include "framework/utility/game_extensions.h"
#include "game/flow/front_end_manager.h"
#include "game/level/game_manager.h"

/// What the screens of a level share. A part that content has left out is skipped.
namespace sandfin::Hud {

/// None outside a level.
inline Ref<GameManager> Game() {
  return GameManager::_pExists() ? GameManager::_pInstance() : nullptr;
}

inline bool IsCampaign() { return FrontEndManager::_pGameMode == eGameMode::LEVELS; }
inline bool IsEndless() { return FrontEndManager::_pGameMode == eGameMode::PINDREL; }

inline void FillPool(Ref<TemplatePool> pool) {
  if (pool) pool->Initialize();
}

inline void ReturnAll(Ref<TemplatePool> pool) {
  if (pool) pool->ReturnAllToPool();
}

/// Takes a `T` from the pool and makes it the root's last child.
template <class T>
Ref<T> AppendFromPool(TemplatePool& pool, Transform& root) {
  const Ref<SceneObject> item = pool.AllocateFromPool(root.Position(), std::nullopt, root);
  return item ? item->GetComponent<T>() : nullptr;
}

inline void PinToBottomCorner(Ref<RectTransform> rect, bool isRight, Vec2 position) {
  if (!rect) return;
  const Vec2 corner(isRight ? 1 : 0, 0);
  rect->SetAnchors(corner, corner);
  rect->SetAnchoredPosition(position);
}

}  // namespace sandfin::Hud
