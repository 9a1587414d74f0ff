/*
 * Describes the settings of a frame-rate readout, gives the last rate as text and switches the
 * readout's root off on creation.
 */
#include "debug/helpers/debug_fps_display.h"

#include "engine/gui/gui.h"
#include "engine/text/text.h"

namespace sandfin {

void DebugFPSDisplay::Describe(Type<DebugFPSDisplay>& type) {
  // `_frameRateTracker` is the one data member that is not described here.
  type.Field("_measurePeriod", &DebugFPSDisplay::_measurePeriod)
      .Field("_decimalPlaces", &DebugFPSDisplay::_decimalPlaces)
      .Field("_displayType", &DebugFPSDisplay::_displayType)
      .Field("_textAnchor", &DebugFPSDisplay::_textAnchor)
      .Field("_positionAdjustment", &DebugFPSDisplay::_positionAdjustment)
      .Field("_fontSize", &DebugFPSDisplay::_fontSize)
      .Field("_textColour", &DebugFPSDisplay::_textColour)
      .Field("_uiText", &DebugFPSDisplay::_uiText)
      .Field("_worldTextMesh", &DebugFPSDisplay::_worldTextMesh)
      .Field("_uiTextMesh", &DebugFPSDisplay::_uiTextMesh)
      .Field("_uiRoot", &DebugFPSDisplay::_uiRoot)
      .Field("_skin", &DebugFPSDisplay::_skin);
}

Vec2 DebugFPSDisplay::PositionOf(Alignment anchor) { return Gui::ShareOf(anchor); }

std::string DebugFPSDisplay::_pCurrentFpsString() const {
  // Without a tracker the rate counts as 0, still written with `_decimalPlaces` decimals.
  return FormatFixed(_frameRateTracker ? _frameRateTracker->_pCurrentFps() : 0, _decimalPlaces);
}

void DebugFPSDisplay::OnCreate() {
  // The root may be unset, and then there is nothing to hide.
  if (_uiRoot) _uiRoot->SetActive(false);
}

}  // namespace sandfin
