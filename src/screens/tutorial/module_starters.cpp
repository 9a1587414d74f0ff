/*
 * Starts tutorial modules from the scene, on a touch of the shark or on the first frame.
 */
#include "screens/tutorial/module_starters.h"

#include "game/shark/shark_contact.h"
#include "screens/tutorial/tervane_ftue.h"
#include "screens/tutorial/tip_modules.h"

namespace sandfin {

void FtueModuleStartTrigger::Describe(Type<FtueModuleStartTrigger>& type) {
  type.Field("_module", &FtueModuleStartTrigger::_module);
}

void FtueModuleStartTrigger::OnCreate() {
  _isComplete = TervaneFtue::IsModuleComplete(_module);
  // A module that is already complete needs no trigger.
  if (_isComplete) Owner().SetActive(false);
}

void FtueModuleStartTrigger::OnTriggerEnter(Ref<Collider> other) {
  if (!IsShark(other)) return;
  TervaneFtue::StartModule(_module);
  // Switched off after one touch, whether the module starts now or is queued.
  Owner().SetActive(false);
}

void FtueSceneController::OnFirstFrame() { TervaneFtue::StartModule<FtueModuleMove>(); }

}  // namespace sandfin
