/*
 * Builds the pieces of a level stage and reports when the shark reaches the exit. StageExit hands
 * control to GameManager, which in turn finds the current exit through the stage, while Setup
 * creates a default layout from boxes that AddBox parents to the stage.
 */
#include "game/objects/level_stage.h"

#include "engine/physics/collider.h"
#include "framework/utility/extensions.h"
#include "game/level/game_manager.h"
#include "game/shark/shark_contact.h"

namespace sandfin {

void StageExit::OnTriggerEnter(Ref<Collider> other) {
  if (!IsShark(other) || GameManager::_pGameState == eGameState::LEVEL_COMPLETE) return;
  if (GameManager::_pExists()) GameManager::_pInstance()->SwitchState(eGameState::STAGE_COMPLETE);
  // By now SwitchState has already run on into the next stage's play or the end of the level.
  // Switching the exit off keeps it from completing a second stage.
  Owner().SetActive(false);
}

void StageExit::Describe(Type<StageExit>& type) { type.Field("_collider", &StageExit::_collider); }

void LevelStage::Describe(Type<LevelStage>& type) {
  type.Field("_startPoint", &LevelStage::_startPoint)
      .Required("_exit", &LevelStage::_exit)
      .Field("_stageBlocker", &LevelStage::_stageBlocker)
      .Field("_stageBlockerCollider", &LevelStage::_stageBlockerCollider);
}

void LevelStage::OnCreate() { Extensions::SetActiveIfChanged(_stageBlocker, false); }

void LevelStage::Setup() {
  _startPoint = SceneObject::Create("Start", GetTransform())->GetTransform();
  // At 20 ahead and 5 deep, the exit box spans 17.5 to 22.5 along z; the blocker below stands 5
  // behind the stage's origin.
  const Ref<SceneObject> exit = AddBox("Exit", {0, 0, 20}, {10, 5, 5}, /*isTrigger=*/true);
  _exit = exit->AddComponent<StageExit>();
  _exit->_collider = exit->GetComponent<BoxCollider>();
  _stageBlocker = AddBox("StageBlocker", {0, 0, -5}, {40, 4, 1}, /*isTrigger=*/false);
  _stageBlockerCollider = _stageBlocker->GetComponent<BoxCollider>();
}

Ref<SceneObject> LevelStage::AddBox(std::string name, Vec3 position, Vec3 size, bool isTrigger) {
  const Ref<SceneObject> object = SceneObject::Create(std::move(name), GetTransform());
  // Relative to the stage, so the layout moves with it.
  object->GetTransform().SetLocalPosition(position);
  const Ref<BoxCollider> box = object->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetTrigger(isTrigger);
  return object;
}

void LevelTemplateSwapper::Describe(Type<LevelTemplateSwapper>& type) {
  type.Field("_oldTemplates", &LevelTemplateSwapper::_oldTemplates)
      .Field("_newTemplates", &LevelTemplateSwapper::_newTemplates);
}

}  // namespace sandfin
