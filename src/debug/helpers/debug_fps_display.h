#pragma once

#include "engine/gui/gui.h"

namespace sandfin {

class Text;

/// The last measured frame rate. Nothing measures one yet.
struct FrameRateTracker {
  static constexpr float MEASURE_PERIOD_DEFAULT = 0.5F;

  float _pCurrentFps() const { return _currentFps; }

  float _measurePeriod = MEASURE_PERIOD_DEFAULT;
  int _frameCounter = 0;
  float _nextMeasureTime = 0;
  float _currentFps = 0;
};

/// The settings of a frame-rate readout, which it keeps hidden.
class DebugFPSDisplay : public Component {
 public:
  enum class EDisplayType { NONE, GUI_TEXT, UI_TEXT, WORLD_TEXT_MESH, UI_TEXT_MESH };

  static void Describe(Type<DebugFPSDisplay>& type);

  /// In shares of the screen from its top left.
  static Vec2 PositionOf(Alignment anchor);

  std::string _pCurrentFpsString() const;

  std::optional<FrameRateTracker> _frameRateTracker;

 private:
  void OnCreate() override;

  float _measurePeriod = FrameRateTracker::MEASURE_PERIOD_DEFAULT;
  int _decimalPlaces = 0;
  EDisplayType _displayType = EDisplayType::GUI_TEXT;
  Alignment _textAnchor = Alignment::Top;
  Vec2 _positionAdjustment{0};
  int _fontSize = 40;
  Color _textColour = kWhite;
  Ref<Text> _uiText;
  Ref<Text> _worldTextMesh;
  Ref<Text> _uiTextMesh;
  Ref<SceneObject> _uiRoot;
  std::optional<GuiStyle> _skin;  ///< The look of the immediate-mode text; none keeps the default.
};

}  // namespace sandfin
