#pragma once

#include <map>
#include <span>

#include "engine/render/bitmap.h"
#include "engine/scene/content.h"

namespace sandfin {

class SvgDrawing;

enum class TextureFormat {
  RGBA8,
  RGB8,
  R8,
  Alpha8,  ///< One byte, which shaders read as white with that alpha.
  R16F,    ///< Uploaded as floats. As a target it falls back on R8 where it must.
  R32F,    ///< Never filtered.
  Depth,
};

enum class TextureFilter { Point, Bilinear, Mipmapped };
enum class TextureWrap { Clamp, Repeat };

/// A picture that shaders read: a PNG or SVG file, or pixels made at run time. Row 0 and v = 0 are
/// at the bottom. A bad file is logged and gives a magenta chequer.
class Texture : public Asset {
 public:
  /// All bytes zero.
  explicit Texture(Vec2Int size, TextureFormat format = TextureFormat::RGBA8);
  explicit Texture(const Bitmap& image);
  ~Texture() override;

  static std::shared_ptr<Texture> FromFile(const std::string& path);

  /// For an SVG, the size that its file states.
  Vec2Int Size() const { return _size; }
  TextureFormat PixelFormat() const { return _format; }

  /// What to draw where the whole picture covers this many pixels: for an SVG a raster of about
  /// that size, made at its first draw and shared; for anything else this texture.
  std::shared_ptr<Texture> SharpAt(Vec2 pixels);

  /// Replaces all pixels, or those of a region, with tightly packed rows in the texture's format.
  void SetPixels(std::span<const std::byte> bytes) { SetPixels({0, 0}, _size, bytes); }
  void SetPixels(Vec2Int corner, Vec2Int size, std::span<const std::byte> bytes);

  /// The pixels as they were loaded or set; empty for a render texture, and for one that is not
  /// readable once it has been drawn. Those of a file go once they are in the driver, and this
  /// reads them again.
  std::span<const std::byte> Bytes() const;

  /// Starts drawing an SVG's picture on a worker, unless it is in the driver or in memory. What
  /// uses it before then waits for it. One in the driver counts as drawn now.
  void Prepare() const;

  /// Whether it can be drawn without waiting. It takes over the picture that a worker has drawn,
  /// and sends it to the driver.
  bool IsReady() const;

  /// Takes over the pictures that workers have drawn; once a frame.
  static void TakeDrawnPictures();

  /// The count of the frame in which it was last drawn from, or readied to be.
  std::int64_t LastUsedFrame() const { return _lastBoundFrame; }

  /// Whether it has no transparent pixel, leaving out the rim, since rounding a raster's size may
  /// leave its last pixels half covered. It draws an SVG that is not ready.
  bool IsSolid() const;

  /// One of those pixels; coordinates outside follow `wrap`.
  Color Pixel(int x, int y) const;

  std::size_t MemorySize() const override;
  std::string FormatName() const override;

  /// When the rules by which SVG pictures leave the driver are applied; the rules are listed with
  /// `ReleaseRasters`.
  enum class Occasion {
    Frame,         ///< Once a frame.
    SceneLoad,     ///< As a scene has loaded.
    LargeArrives,  ///< As another large picture comes into the driver.
  };

  /// Frees the SVG pictures that the rules let go on this occasion. Their next draw, or a screen
  /// that asks for them first, makes them anew.
  static void ReleaseRasters(Occasion occasion);

  /// Lets it leave the driver once it has gone undrawn for a moment from now, as when the screen
  /// that showed it has closed; one that something else still draws stays.
  void ReleaseOnceHidden() const;

  /// Counts as drawn in this frame, for a picture that is up but not drawn: under an opaque one,
  /// at no alpha, out of view. It stays in the driver as a drawn one does, so that showing it
  /// again does not make it anew while the frame waits.
  void KeepLive() const { NoteUse(); }

  /// Makes it the texture of a sampler unit, uploading what has changed. For the renderer.
  void Bind(int unit) const;

  /// Has the bound texture give its one channel as alpha, over white, as an `Alpha8` one is drawn.
  static void ShowRedAsAlpha();

  TextureFilter filter = TextureFilter::Bilinear;
  TextureWrap wrap = TextureWrap::Clamp;
  /// When false, the pixels go once they are in the driver, as a mesh's geometry does, and pixels
  /// set later wait here only until the next use sends them.
  bool isReadable = true;

 protected:
  struct WithoutPixels {};
  Texture(Vec2Int size, TextureFormat format, WithoutPixels);

  /// Drops the graphics memory, which the next use makes anew.
  void Reset(Vec2Int size);

 private:
  friend class RenderTexture;

  /// Whether the rules let it leave the driver on this occasion.
  bool MayLeave(Occasion occasion) const;

  bool IsSvg() const { return _path.ends_with(".svg"); }
  void ReadPixels() const;
  void StartDrawing() const;
  void TakeDrawing() const;
  void Upload() const;
  void UploadWaiting() const;
  void ApplySampling() const;
  bool IsLargeRaster() const;
  /// Counts as drawn now, so that it is not taken for an idle picture.
  void NoteUse() const;

  /// Frees what is in the driver and the pixels, keeping the size.
  void ReleaseMemory() const;

  Vec2Int _size;
  TextureFormat _format;
  /// The file of a picture loaded from one. It is read again for pixels that have gone: an SVG's
  /// at each new size, a PNG's after they are in the driver.
  std::string _path;
  std::map<int, std::shared_ptr<Texture>> _rasters;  ///< By step of scale.

  /// Pixels set on a texture that keeps none, while they wait to go to the driver.
  struct Region {
    Vec2Int corner;
    Vec2Int size;
    std::vector<std::byte> bytes;
  };

  mutable std::vector<std::byte> _bytes;
  mutable std::vector<Region> _waiting;
  mutable std::shared_ptr<SvgDrawing> _drawing;
  mutable std::optional<bool> _isSolid;
  mutable Vec2Int _staleRows{0, 0};  ///< From x up to y.
  mutable unsigned _handle = 0;
  mutable std::int64_t _lastBoundFrame = 0;
  mutable double _lastBoundTime = 0;  ///< On the unscaled clock.
  mutable bool _isAwaited = false;    ///< Asked for by `Prepare`, and not drawn since.
  mutable double _hiddenTime = -1;    ///< When its screen closed, on the unscaled clock.
  mutable std::optional<std::pair<TextureFilter, TextureWrap>> _appliedSampling;
};

/// A texture that can be drawn into. In content: `{ "type": "RenderTexture", "size": [256, 256] }`.
class RenderTexture : public Texture {
 public:
  static void Describe(Type<RenderTexture>& type);

  explicit RenderTexture(Vec2Int size = {256, 256}, TextureFormat format = TextureFormat::RGBA8,
                         bool hasDepth = true);
  ~RenderTexture() override;

  /// A pooled target with undefined contents, which is free again once nothing holds it.
  static std::shared_ptr<RenderTexture> Temporary(Vec2Int size,
                                                  TextureFormat format = TextureFormat::RGBA8,
                                                  bool hasDepth = false);

  /// Lets go of the pooled targets that nothing has taken for a few frames, such as those of a
  /// filter that the scene no longer uses.
  static void ReleaseIdleTemporaries();

  /// A change of size loses the contents.
  void Resize(Vec2Int size);

  /// What was drawn, from 0 at the near plane to 1 at the far one; none without depth.
  const std::shared_ptr<Texture>& DepthTexture() const { return _depth; }

  /// The framebuffer, made on first use. For the renderer.
  unsigned Framebuffer() const;

  void OnFieldsChanged() override { Resize(_wantedSize); }

 private:
  void ReleaseFramebuffer();

  Vec2Int _wantedSize;
  std::shared_ptr<Texture> _depth;
  std::int64_t _lastTakenFrame = 0;  ///< For a pooled target.
  mutable unsigned _framebuffer = 0;
};

}  // namespace sandfin
