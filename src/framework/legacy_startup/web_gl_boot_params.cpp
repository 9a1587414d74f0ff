/*
 * Queues itself as an initialisation job and keeps its object across scenes, so the boot
 * parameters outlive the first one.
 */
#include "framework/legacy_startup/web_gl_boot_params.h"

namespace sandfin {

void WebGLBootParams::Describe(Type<WebGLBootParams>& type) {
  type.Base<InitialisationObject>().Field("_editorBootParams", &WebGLBootParams::_editorBootParams);
}

void WebGLBootParams::OnCreate() {
  InitialisationObject::OnCreate();
  Owner().KeepAcrossScenes();
}

}  // namespace sandfin
