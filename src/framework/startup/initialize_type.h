#pragma once

namespace sandfin {

/// When a component that can initialise itself does so.
enum class EInitializeType {
  AWAKE,        ///< On creation.
  START,        ///< Before its first frame.
  MANUAL,       ///< Only when told.
  INIT_FACADE,  ///< When the `InitialisationFacade` starts it.
};

}  // namespace sandfin
