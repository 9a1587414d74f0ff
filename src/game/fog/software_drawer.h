#pragma once

#include <mutex>

#include "game/fog/drawer.h"

namespace sandfin::FoW {

/// Keeps the cells in memory. Several threads may `Draw` at once; all else is for the main thread,
/// while nothing is being drawn.
class FogOfWarDrawerSoftware final : public FogOfWarDrawer {
 public:
  void OnInitialise() override;
  void OnDispose() override { _outputTexture.reset(); }
  void StartFrame() override;
  void Combine(bool doFade, float fadeAmount) override;
  std::shared_ptr<Texture> EndFrame() override;
  void GetValues(std::span<Color32> cells) override;
  void SetValues(eFogOfWarValueType type, std::span<const FogValue> values) override;
  void Draw(const FogOfWarShape* shape, bool multithreaded) override;
  void SetFog(eFogOfWarValueType type, CellRect cells, FogValue value) override;
  void SetAll(eFogOfWarValueType type, FogValue value) override;

 private:
  using Values = std::vector<FogValue>;

  /// Lowers a cell that other threads may be drawing into as well.
  void Unfog(int x, int y, FogValue value);

  /// Rows from `min` up to but not including `max`.
  struct RowSpan {
    int min = 0;
    int max = 0;

    bool Holds(int y) const { return y >= min && y < max; }
    void Include(RowSpan other);
  };

  /// With `multithreaded`, other threads may be drawing at the same time. Each gives the rows that
  /// it has drawn into.
  RowSpan UnfogEach(CellRect cells, bool multithreaded, const auto& valueAt);
  RowSpan DrawAxisAlignedBox(const FogOfWarShapeBox& box, const FogOfWarDrawInfo& info,
                             bool multithreaded);
  RowSpan DrawMesh(const FogOfWarShapeMesh& mesh, const FogOfWarDrawInfo& info, bool multithreaded);

  /// Widens `_clearedRows`; with `multithreaded`, other threads may be widening it as well.
  void NoteCleared(RowSpan rows, bool multithreaded);

  /// Whether the texture's row differs from what publishing the row now would give it.
  bool IsRowStale(int y);
  void PublishRow(int y);
  std::span<FogValue> Row(Values& values, int y) const;

  /// The buffer, for a change from outside the cycle.
  Values& Edit(eFogOfWarValueType type);

  Values _fogValuesVisible;
  Values _fogValuesPartial;
  Values _fogValuesLastVisible;  ///< Empty until the first fade.
  float _fadeAccumulation = 0;

  // A cycle draws into a band of the map, and every row outside these is fogged all along, so that
  // the passes over the whole map look only at the rows that may differ.
  RowSpan _clearedRows;          ///< The visible values outside it are fogged.
  RowSpan _fadingRows;           ///< The values of the last fade outside it are fogged.
  std::mutex _clearedRowsMutex;  ///< For workers that draw at the same time.
  Values _outputColors;          ///< Red, green and blue for each cell.
  std::shared_ptr<Texture> _outputTexture;

  // Most rows are the same from one cycle to the next, out of sight or under a revealer that stands
  // still, and cost one comparison with `_publishedVisible` each.
  Values _publishedVisible;         ///< The visible values that the texture shows.
  RowSpan _publishedClearRows;      ///< Those outside it are fogged.
  std::vector<bool> _isRowSettled;  ///< Publishing its visible values again would change nothing.
};

}  // namespace sandfin::FoW
