#pragma once

#include <string>

#include "framework/legacy_startup/initialisation_object.h"

namespace sandfin {

/// Holds a web page's boot parameters. Outside a browser there are none to wait for.
class WebGLBootParams : public InitialisationObject {
 public:
  static void Describe(Type<WebGLBootParams>& type);

 private:
  void OnCreate() override;
  void startInitialising() override { _currentState = InitialisationState::FINISHED; }

  std::string _editorBootParams = "lang=EN";
};

}  // namespace sandfin
