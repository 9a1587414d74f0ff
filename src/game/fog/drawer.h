#pragma once

#include <span>

#include "engine/render/texture.h"
#include "game/fog/shape.h"

namespace sandfin::FoW {

/// Keeps a map's cells, draws shapes into them and makes the fog texture of them. A cycle is
/// `StartFrame`, any number of `Draw`s, `Combine` and `EndFrame`.
class FogOfWarDrawer {
 public:
  virtual ~FogOfWarDrawer() = default;

  void Initialise(const FogOfWarMap& map) {
    _map = map;
    OnInitialise();
  }

  virtual void OnInitialise() = 0;
  virtual void OnDispose() = 0;

  /// Fogs every visible value.
  virtual void StartFrame() = 0;

  /// With a fade, what is shown moves towards what was drawn by at most this share of full fog.
  virtual void Combine(bool doFade, float fadeAmount) = 0;

  /// Red is what is visible, and green what had been explored before this cycle.
  virtual std::shared_ptr<Texture> EndFrame() = 0;

  /// Fills in r and g as the texture has them.
  virtual void GetValues(std::span<Color32> cells) = 0;

  /// Takes a value for each cell.
  virtual void SetValues(eFogOfWarValueType type, std::span<const FogValue> values) = 0;

  /// A cell keeps the lowest value that is drawn into it. No shape draws nothing.
  virtual void Draw(const FogOfWarShape* shape, bool multithreaded) = 0;

  /// Takes a rectangle within the map.
  virtual void SetFog(eFogOfWarValueType type, CellRect cells, FogValue value) = 0;
  virtual void SetAll(eFogOfWarValueType type, FogValue value) = 0;

 protected:
  FogOfWarMap _map;
};

}  // namespace sandfin::FoW
