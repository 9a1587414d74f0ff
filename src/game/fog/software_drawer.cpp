/*
 * Draws the revealers' shapes into arrays of fog values on the CPU and publishes them as a
 * texture, with what is visible now in red and the partial values in green. A frame runs from
 * `StartFrame` through `Draw` for each shape and `Combine` for the fade to `EndFrame`. Spans of
 * rows that may hold something clear are carried through these steps, so that untouched rows are
 * neither wiped, faded nor compared. Whatever writes values must therefore note its rows, or go
 * through `Edit`.
 */
#include "game/fog/software_drawer.h"

#include <atomic>
#include <cstring>

#include "game/fog/utils.h"

namespace sandfin::FoW {
namespace {

constexpr int kChannels = 3;

bool AreEqual(std::span<const FogValue> a, std::span<const FogValue> b) {
  // The length of `a` is used for both, so `b` must not be shorter. Counting bytes works because a
  // fog value is one byte.
  return std::memcmp(a.data(), b.data(), a.size()) == 0;
}

void Fill(std::span<FogValue> values, FogValue value) {
  std::memset(values.data(), value, values.size());
}

bool IsFogged(std::span<const FogValue> values) {
  return std::ranges::all_of(values, [](FogValue value) { return value == kFogged; });
}

/// Moves what is shown towards what was drawn, and leaves the result in both.
void FadeRow(FogValue* shown, FogValue* drawn, int count, int step) {
  for (int x = 0; x < count; ++x) {
    // With 200 shown, 50 drawn and a step of 10, both become 190. A difference smaller than the
    // step is closed at once.
    shown[x] = drawn[x] = Clamp<int>(drawn[x], shown[x] - step, shown[x] + step);
  }
}

}  // namespace

void FogOfWarDrawerSoftware::OnInitialise() {
  if (!_outputTexture || _outputTexture->Size() != _map.resolution) {
    _outputTexture = std::make_shared<Texture>(_map.resolution, TextureFormat::RGB8);
    _fogValuesVisible.assign(_map.pixelCount, kFogged);
    _fogValuesPartial.resize(_map.pixelCount);
    // Left empty so that `Combine` fills it with fog when it next resizes it.
    _fogValuesLastVisible.clear();
    _fadingRows = {};
    _publishedVisible.assign(_map.pixelCount, kFogged);
    _publishedClearRows = {};
    _outputColors.assign(_map.pixelCount * kChannels, kFogged);
    // Blue is zeroed once here, as publishing a row writes just red and green.
    for (int i = 0; i < _map.pixelCount; ++i) _outputColors[i * kChannels + 2] = 0;
  }
  // Runs even when the size is unchanged. Through `Edit` it also gives `_isRowSettled` its length
  // and has every row published again.
  SetAll(eFogOfWarValueType::Partial, kFogged);
}

std::span<FogValue> FogOfWarDrawerSoftware::Row(Values& values, int y) const {
  // Taken from the array's own size, so the same code serves one value a cell and the three
  // channels of the colours.
  const std::size_t length = values.size() / _map.resolution.y;
  return std::span(values).subspan(y * length, length);
}

void FogOfWarDrawerSoftware::RowSpan::Include(RowSpan other) {
  // Empty spans are set apart because their ends mean nothing and would stretch the result. Rows
  // between two spans are taken in: 2 to 4 and 10 to 12 give 2 to 12.
  if (other.min >= other.max) return;
  if (min >= max) {
    *this = other;
  } else {
    min = std::min(min, other.min);
    max = std::max(max, other.max);
  }
}

void FogOfWarDrawerSoftware::NoteCleared(RowSpan rows, bool multithreaded) {
  if (rows.min >= rows.max) return;
  // Without the flag there is no lock, so no worker may be drawing at the same time.
  if (!multithreaded) return _clearedRows.Include(rows);
  const std::scoped_lock lock(_clearedRowsMutex);
  _clearedRows.Include(rows);
}

void FogOfWarDrawerSoftware::StartFrame() {
  // Rows outside the span are still fogged from before. This must run ahead of the frame's first
  // `Draw`, since it wipes the values and forgets the span.
  for (int y = _clearedRows.min; y < _clearedRows.max; ++y) {
    Fill(Row(_fogValuesVisible, y), kFogged);
  }
  _clearedRows = {};
}

void FogOfWarDrawerSoftware::Unfog(int x, int y, FogValue value) {
  const std::atomic_ref cell(_fogValuesVisible[_map.IndexOf({x, y})]);
  FogValue stored = cell.load(std::memory_order_relaxed);
  // A failed exchange loads the current value into `stored`, and the loop ends once that is as
  // clear as ours. If two workers bring 120 and 80 to a cell at 200, it ends at 80 in either
  // order. Relaxed order is enough, as no other data hangs on the cell, but the workers must have
  // finished before `Combine` or `EndFrame` reads it.
  while (value < stored && !cell.compare_exchange_weak(stored, value, std::memory_order_relaxed)) {
  }
}

FogOfWarDrawerSoftware::RowSpan FogOfWarDrawerSoftware::UnfogEach(CellRect cells,
                                                                  bool multithreaded,
                                                                  const auto& valueAt) {
  for (int y = cells.min.y; y < cells.max.y; ++y) {
    for (int x = cells.min.x; x < cells.max.x; ++x) {
      const FogValue value = valueAt(Vec2Int(x, y));
      if (multithreaded) {
        Unfog(x, y, value);
      } else {
        FogValue& cell = _fogValuesVisible[_map.IndexOf({x, y})];
        cell = std::min(cell, value);
      }
    }
  }
  // Reports the rows visited, even if their cells all stayed fogged; a span too wide costs time
  // but does no harm.
  return cells.min.x < cells.max.x ? RowSpan{cells.min.y, cells.max.y} : RowSpan{};
}

void FogOfWarDrawerSoftware::Draw(const FogOfWarShape* shape, bool multithreaded) {
  // A shape without brightness clears nothing, so it is left out altogether.
  if (!shape || shape->brightness <= 0) return;
  const FogOfWarDrawInfo info(_map, *shape);
  RowSpan rows;
  if (const auto* circle = dynamic_cast<const FogOfWarShapeCircle*>(shape)) {
    rows = UnfogEach(info.Cells(), multithreaded,
                     [&](Vec2Int cell) { return circle->ValueAt(_map, info, cell); });
  } else if (const auto* box = dynamic_cast<const FogOfWarShapeBox*>(shape)) {
    rows = box->rotateToForward
               ? UnfogEach(
                     {{info.xMin, info.yMin}, {info.xMax, info.yMax}}, multithreaded,
                     [&](Vec2Int cell) { return box->ValueAt(_map, info, cell, !multithreaded); })
               : DrawAxisAlignedBox(*box, info, multithreaded);
  } else if (const auto* mesh = dynamic_cast<const FogOfWarShapeMesh*>(shape)) {
    rows = DrawMesh(*mesh, info, multithreaded);
  }
  // Once a shape, as a worker takes a lock for it.
  NoteCleared(rows, multithreaded);
}

FogOfWarDrawerSoftware::RowSpan FogOfWarDrawerSoftware::DrawAxisAlignedBox(
    const FogOfWarShapeBox& box, const FogOfWarDrawInfo& info, bool multithreaded) {
  const bool readTexture = !multithreaded;
  // The little extra keeps cells exactly at the range, which the strict comparison in `RaysCanSee`
  // would drop: 10 is not below 10, but it is below 10.01.
  const float fogRadius = box.maxLineOfSightDistance * _map.pixelSize + 0.01F;
  return UnfogEach(info.Cells(), multithreaded, [&](Vec2Int cell) {
    if (!box.LineOfSightCanSee(cell - info.fogEyePos, fogRadius, _map.lineOfSightAntiAliasing)) {
      return kFogged;
    }
    // Workers may not read the texture, so there a textured box is drawn at full strength
    // throughout.
    if (!box.hasTexture || !readTexture) return box.maxBrightness;
    // For bounds from 10 to 14, cell 10 reads the texture at 0, cell 12 at 0.5 and cell 14 at 1.
    return box.TextureValue(
        {InverseLerp(info.xMin, info.xMax, cell.x), InverseLerp(info.yMin, info.yMax, cell.y)});
  });
}

FogOfWarDrawerSoftware::RowSpan FogOfWarDrawerSoftware::DrawMesh(const FogOfWarShapeMesh& mesh,
                                                                 const FogOfWarDrawInfo& info,
                                                                 bool multithreaded) {
  RowSpan rows;
  for (int i = 0; i < mesh.TriangleCount(); ++i) {
    const FogOfWarShapeMesh::Triangle triangle = mesh.TriangleAt(_map, info, i);
    rows.Include(UnfogEach(triangle.bounds, multithreaded,
                           [&](Vec2Int cell) { return mesh.ValueAt(_map, info, triangle, cell); }));
  }
  return rows;
}

void FogOfWarDrawerSoftware::Combine(bool doFade, float fadeAmount) {
  if (!doFade) return;
  _fogValuesLastVisible.resize(_map.pixelCount, kFogged);
  // Fog values are whole numbers, so the fraction is carried over. If each frame adds 0.4, the
  // steps are 0, 0 and 1, with 0.2 left; without the carry such a slow fade would never move.
  _fadeAccumulation += fadeAmount * kFogged;
  const int step = Clamp(FloorToInt(_fadeAccumulation), 0, kFogged);
  _fadeAccumulation -= step;
  // Outside these rows both are fogged.
  RowSpan differing = _fadingRows;
  // Adds what was drawn this frame to the rows that were still partly clear after the last fade.
  differing.Include(_clearedRows);
  for (int y = differing.min; y < differing.max; ++y) {
    const std::span shown = Row(_fogValuesLastVisible, y);
    const std::span drawn = Row(_fogValuesVisible, y);
    if (!AreEqual(shown, drawn)) FadeRow(shown.data(), drawn.data(), _map.resolution.x, step);
  }
  // The fade leaves both the same, and the rows that fade out keep some of what was clear.
  while (differing.min < differing.max && IsFogged(Row(_fogValuesLastVisible, differing.min))) {
    ++differing.min;
  }
  while (differing.min < differing.max && IsFogged(Row(_fogValuesLastVisible, differing.max - 1))) {
    --differing.max;
  }
  _fadingRows = differing;
  // The fade may leave clear values in rows that no shape drew on. They have to be published now
  // and wiped by the next `StartFrame`.
  _clearedRows.Include(differing);
}

std::shared_ptr<Texture> FogOfWarDrawerSoftware::EndFrame() {
  for (int y = 0; y < _map.resolution.y; ++y) {
    if (IsRowStale(y)) PublishRow(y);
  }
  // Every row now shows what is visible.
  _publishedClearRows = _clearedRows;
  return _outputTexture;
}

bool FogOfWarDrawerSoftware::IsRowStale(int y) {
  // A settled row in neither span is fogged now and was published as fogged, so it need not be
  // compared. The published span catches rows that have since fogged over.
  if (_isRowSettled[y] && !_clearedRows.Holds(y) && !_publishedClearRows.Holds(y)) return false;
  // A settled row shows in green the partial values as they are now, so only a change in what is
  // visible would show.
  return !_isRowSettled[y] || !AreEqual(Row(_fogValuesVisible, y), Row(_publishedVisible, y));
}

void FogOfWarDrawerSoftware::PublishRow(int y) {
  const std::span visible = Row(_fogValuesVisible, y);
  FogValue* partial = Row(_fogValuesPartial, y).data();
  FogValue* colors = Row(_outputColors, y).data();
  const int width = _map.resolution.x;
  bool isPartialKept = true;
  for (int x = 0; x < width; ++x) {
    colors[x * kChannels] = visible[x];
    // Green takes the partial value from before this row lowers it. With 40 visible and 90
    // partial, the row shows (40, 90) and stays unsettled; the next `EndFrame` shows (40, 40) and
    // settles it, if nothing else changes.
    colors[x * kChannels + 1] = partial[x];
    if (visible[x] < partial[x]) {
      partial[x] = visible[x];
      isPartialKept = false;
    }
  }
  std::ranges::copy(visible, Row(_publishedVisible, y).begin());
  _isRowSettled[y] = isPartialKept;
  _outputTexture->SetPixels({0, y}, {width, 1}, std::as_bytes(Row(_outputColors, y)));
}

void FogOfWarDrawerSoftware::GetValues(std::span<Color32> cells) {
  const FogValue* colors = _outputColors.data();
  // Gives what was last published, not what is being drawn. The span must hold a whole map, and
  // the other channels are left as they were.
  for (Color32& cell : cells.first(_map.pixelCount)) {
    cell.r = colors[0];
    cell.g = colors[1];
    colors += kChannels;
  }
}

FogOfWarDrawerSoftware::Values& FogOfWarDrawerSoftware::Edit(eFogOfWarValueType type) {
  _isRowSettled.assign(_map.resolution.y, false);
  // The caller may write anywhere, so the whole map counts as cleared. The next `StartFrame`
  // therefore wipes edits to the visible values, while partial ones last.
  _clearedRows = {0, _map.resolution.y};
  return FogOfWarUtils::Choose(type, _fogValuesVisible, _fogValuesPartial);
}

void FogOfWarDrawerSoftware::SetValues(eFogOfWarValueType type, std::span<const FogValue> values) {
  std::ranges::copy(values.first(_map.pixelCount), Edit(type).begin());
}

void FogOfWarDrawerSoftware::SetFog(eFogOfWarValueType type, CellRect cells, FogValue value) {
  Values& values = Edit(type);
  const int width = cells.max.x - cells.min.x;
  // The cells must lie within the map, as they are not clipped here. The width is checked because
  // a negative one would turn into a huge length.
  for (int y = cells.min.y; y < cells.max.y && width > 0; ++y) {
    Fill(Row(values, y).subspan(cells.min.x, width), value);
  }
}

void FogOfWarDrawerSoftware::SetAll(eFogOfWarValueType type, FogValue value) {
  Fill(Edit(type), value);
}

}  // namespace sandfin::FoW
