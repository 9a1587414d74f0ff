#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace sandfin {

/// The picture of an SVG file at a size, drawn on a worker thread or found among those drawn
/// before. The worker draws one picture at a time, as each costs the memory of its pixels and of
/// what the reader parses.
class SvgDrawing {
 public:
  /// Starts drawing the picture with `pixelBytes` bytes to a pixel: 4 for its colours, 1 for its
  /// alpha alone. For the main thread.
  static std::shared_ptr<SvgDrawing> Start(std::string path, Vec2Int size, int pixelBytes);

  /// Lets the worker go once it has finished the picture in its hands and kept what was drawn. The
  /// pictures that it had not begun are drawn where they are waited for.
  static void Shutdown();

  /// When true, `Start` draws the picture before it returns, for a run that must not depend on the
  /// speed of the machine.
  static inline bool drawsInPlace = false;

  bool IsDone() const { return _isDone.load(std::memory_order_acquire); }

  /// Waits until it is done, and hands over its pixels, with row 0 at the bottom. Empty when the
  /// file could not be drawn, as `Error` says.
  std::vector<std::byte> TakePixels();

  /// Once it is done: why the file could not be drawn, if it could not.
  const std::optional<std::string>& Error() const { return _error; }

  /// Once it is done: whether it has no transparent pixel, as `IsSolid` says.
  bool IsSolid() const { return _isSolid; }

  SvgDrawing(std::string path, Vec2Int size, int pixelBytes)
      : _path(std::move(path)), _size(size), _pixelBytes(pixelBytes) {}

 private:
  friend class SvgWorker;

  /// Finds the picture among those kept, or draws it; true when it was drawn, and is to be kept.
  bool Make();
  void DrawPixels();
  /// Makes it on this thread, and has the worker keep it.
  void DrawHere();
  void Finish();
  void Wait();

  std::string _path;
  std::string _text;
  std::string _key;
  Vec2Int _size;
  int _pixelBytes;
  std::vector<std::byte> _pixels;
  std::optional<std::string> _error;
  bool _isSolid = false;
  std::atomic<bool> _isDone = false;
};

/// Whether a picture with so many bytes to a pixel, the last of them its alpha, has no transparent
/// pixel. The rim is left out, since rounding a raster's size may leave its last pixels half
/// covered.
bool IsSolid(std::span<const std::byte> pixels, Vec2Int size, int pixelBytes);

}  // namespace sandfin
