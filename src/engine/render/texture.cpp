#include "engine/render/texture.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/platform/window.h"
#include "engine/render/device.h"
#include "engine/render/svg_drawing.h"

namespace sandfin {
namespace {

constexpr int kRasterStepsPerDoubling = 4;
constexpr std::size_t kRastersKept = 6;
constexpr std::size_t kLargeRasterBytes = 300'000;
constexpr float kLargestRaster = 4096;

/// A large picture that nothing has drawn for this many seconds leaves the driver. A menu that is
/// shown again soon after, or a pop-up over a screen, finds its pictures still there; a level's
/// loading picture goes a few seconds into the level.
constexpr double kIdleRasterSeconds = 5;

/// How long a picture whose screen has closed stays undrawn before it leaves the driver: long
/// enough for the screen that follows it to begin showing the pictures that the two share.
constexpr double kClosedRasterSeconds = 0.5;

struct Layout {
  GLenum storage;
  GLenum channels;
  GLenum type;
  std::size_t pixelBytes;
};

Layout LayoutOf(TextureFormat format) {
  switch (format) {
    case TextureFormat::RGBA8: return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4};
    case TextureFormat::RGB8: return {GL_RGB8, GL_RGB, GL_UNSIGNED_BYTE, 3};
    case TextureFormat::R8:
    case TextureFormat::Alpha8: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE, 1};
    case TextureFormat::R16F: return {GL_R16F, GL_RED, GL_FLOAT, 4};
    case TextureFormat::R32F: return {GL_R32F, GL_RED, GL_FLOAT, 4};
    case TextureFormat::Depth: break;
  }
  return {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, 4};
}

std::size_t ByteCount(Vec2Int size, TextureFormat format) {
  return LayoutOf(format).pixelBytes * size.x * size.y;
}

Bitmap Chequer(Vec2Int size) {
  Bitmap image{size};
  for (int i = 0; i < size.x * size.y; ++i) {
    const bool isDark = (i % size.x * 4 / size.x + i / size.x * 4 / size.y) % 2 != 0;
    image.pixels.push_back(isDark ? Color32{40, 0, 40} : Color32{255, 0, 255});
  }
  return image;
}

/// The SVG pictures in the driver, so that looking for idle ones needs no walk over all objects.
/// It is never destroyed, as textures held by other statics may outlive it.
std::vector<const Texture*>& DriverRasters() {
  static auto* const rasters = new std::vector<const Texture*>();
  return *rasters;
}

void LogBadFile(const std::string& path, const DataError& error) {
  Log::Error("[Texture] {}: {}", path, ReplaceAll(error.what(), path + ": ", ""));
}

/// The textures whose pictures a worker is drawing.
std::vector<const Texture*>& Drawings() {
  static auto* const drawings = new std::vector<const Texture*>();
  return *drawings;
}

}  // namespace

Texture::Texture(Vec2Int size, TextureFormat format, WithoutPixels)
    : _size(glm::max(size, 1)), _format(format) {}

Texture::Texture(Vec2Int size, TextureFormat format) : Texture(size, format, WithoutPixels{}) {
  _bytes.resize(ByteCount(_size, format));
}

Texture::Texture(const Bitmap& image) : Texture(image.size) {
  SetPixels({0, 0}, image.size, std::as_bytes(std::span(image.pixels)));
}

Texture::~Texture() { Reset(_size); }

std::shared_ptr<Texture> Texture::FromFile(const std::string& path) {
  try {
    const std::string bytes = Content::ReadFile(path);
    if (!path.ends_with(".svg")) {
      const auto texture = std::make_shared<Texture>(Bitmap::FromPng(bytes));
      texture->_path = path;
      return texture;
    }
    Bitmap::RequireWholeSvg(bytes);
    const Vec2Int size = Bitmap::SvgSize(bytes);
    // A white picture, tinted where it is shown, needs a quarter of the memory.
    const TextureFormat format =
        Bitmap::PaintsInWhiteOnly(bytes) ? TextureFormat::Alpha8 : TextureFormat::RGBA8;
    std::shared_ptr<Texture> texture(new Texture(size, format, WithoutPixels{}));
    texture->_path = path;
    return texture;
  } catch (const DataError& error) {
    LogBadFile(path, error);
    return std::make_shared<Texture>(Chequer({64, 64}));
  }
}

std::shared_ptr<Texture> Texture::SharpAt(Vec2 pixels) {
  const auto self = std::static_pointer_cast<Texture>(shared_from_this());
  const Vec2 scales = glm::abs(pixels) / Vec2(_size);
  const float wanted = std::max(scales.x, scales.y);
  if (!IsSvg() || !std::isfinite(wanted)) return self;

  // Steps keep a picture that grows and shrinks from being drawn anew in every frame.
  const float scale = Clamp(wanted, 1.F / 32, kLargestRaster / std::max(_size.x, _size.y));
  const int step = CeilToInt(std::log2(scale) * kRasterStepsPerDoubling - 0.1F);
  if (step == 0) return self;
  if (!_rasters.contains(step)) {
    if (_rasters.size() >= kRastersKept) {
      std::erase_if(_rasters, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
    const Vec2 size = Vec2(_size) * std::exp2(static_cast<float>(step) / kRasterStepsPerDoubling);
    _rasters[step].reset(new Texture(glm::round(size), _format, WithoutPixels{}));
    _rasters[step]->_path = _path;
    _rasters[step]->SetName(Name());
  }
  const std::shared_ptr<Texture>& raster = _rasters[step];
  raster->filter = filter;
  raster->wrap = wrap;
  return raster;
}

void Texture::ReadPixels() const {
  if (_path.empty() || !_bytes.empty()) return;
  if (IsSvg()) {
    if (!_drawing) StartDrawing();
    return TakeDrawing();
  }
  _bytes.resize(ByteCount(_size, _format));
  const std::span pixels(reinterpret_cast<Color32*>(_bytes.data()),
                         _bytes.size() / sizeof(Color32));
  try {
    const Bitmap image = Bitmap::FromPng(Content::ReadFile(_path));
    if (image.size != _size) throw DataError(Format("is no longer {}x{} pixels", _size.x, _size.y));
    std::ranges::copy(image.pixels, pixels.begin());
  } catch (const DataError& error) {
    LogBadFile(_path, error);
    std::ranges::copy(Chequer(_size).pixels, pixels.begin());
  }
}

void Texture::Prepare() const {
  _isAwaited = true;
  if (_handle != 0) {
    // What a screen waits for stays in the driver while the rest of its pictures are drawn.
    NoteUse();
    return;
  }
  if (IsSvg() && !_drawing && _bytes.empty()) StartDrawing();
}

void Texture::StartDrawing() const {
  _drawing = SvgDrawing::Start(_path, _size, static_cast<int>(LayoutOf(_format).pixelBytes));
  Drawings().push_back(this);
}

bool Texture::IsReady() const {
  if (!IsSvg() || _handle != 0 || !_bytes.empty()) return true;
  if (!_drawing || !_drawing->IsDone()) return false;
  TakeDrawing();
  if (!Window::IsOpen()) return true;
  // Into the driver at once, so that its pixels are not kept twice while it waits to be shown.
  if (IsLargeRaster()) ReleaseRasters(Occasion::LargeArrives);
  glActiveTexture(GL_TEXTURE0);
  Upload();
  NoteUse();
  return true;
}

void Texture::TakeDrawnPictures() {
  for (const Texture* texture : std::vector(Drawings())) {
    if (texture->_drawing->IsDone()) texture->IsReady();
  }
}

void Texture::TakeDrawing() const {
  const std::shared_ptr<SvgDrawing> drawing = std::exchange(_drawing, nullptr);
  std::erase(Drawings(), this);
  _bytes = drawing->TakePixels();
  _isSolid = drawing->IsSolid();
  if (!drawing->Error()) return;
  LogBadFile(_path, DataError(*drawing->Error()));
  Bitmap chequer = Chequer(_size);
  if (_format == TextureFormat::Alpha8) {
    // In alpha alone it shows as light and faint squares.
    _bytes.resize(chequer.pixels.size());
    std::ranges::transform(chequer.pixels, _bytes.begin(),
                           [](Color32 pixel) { return std::byte{pixel.r}; });
  } else {
    const auto bytes = std::as_bytes(std::span(chequer.pixels));
    _bytes.assign(bytes.begin(), bytes.end());
  }
  _isSolid = false;
}

bool Texture::IsSolid() const {
  if (!_isSolid) {
    const bool hasAlpha = _format == TextureFormat::RGBA8 || _format == TextureFormat::Alpha8;
    _isSolid = hasAlpha && sandfin::IsSolid(Bytes(), _size, int(LayoutOf(_format).pixelBytes));
  }
  return *_isSolid;
}

void Texture::SetPixels(Vec2Int corner, Vec2Int size, std::span<const std::byte> bytes) {
  const Vec2Int end = corner + size;
  if (std::min({corner.x, corner.y, size.x, size.y}) < 0 || end.x > _size.x || end.y > _size.y ||
      bytes.size() != ByteCount(size, _format)) {
    throw std::invalid_argument("These pixels do not fit " + ToString());
  }
  if (bytes.empty()) return;
  _isSolid.reset();
  if (_handle != 0 && !isReadable) {
    _waiting.push_back({corner, size, {bytes.begin(), bytes.end()}});
    return;
  }
  ReadPixels();
  _path.clear();
  _bytes.resize(ByteCount(_size, _format));
  const std::size_t pixelBytes = LayoutOf(_format).pixelBytes;
  for (int y = 0; y < size.y; ++y) {
    std::memcpy(&_bytes[((corner.y + y) * _size.x + corner.x) * pixelBytes],
                &bytes[y * size.x * pixelBytes], size.x * pixelBytes);
  }
  if (_staleRows.x == _staleRows.y) _staleRows = {corner.y, end.y};
  _staleRows = {std::min(_staleRows.x, corner.y), std::max(_staleRows.y, end.y)};
}

std::span<const std::byte> Texture::Bytes() const {
  ReadPixels();
  return _bytes;
}

Color Texture::Pixel(int x, int y) const {
  if (Bytes().empty()) return kClear;
  const Vec2Int at = wrap == TextureWrap::Repeat ? (Vec2Int(x, y) % _size + _size) % _size
                                                 : glm::clamp(Vec2Int(x, y), Vec2Int(0), _size - 1);
  const Layout layout = LayoutOf(_format);
  const std::byte* source = &_bytes[(at.y * _size.x + at.x) * layout.pixelBytes];
  if (layout.type == GL_FLOAT) {
    Color color = kBlack;
    std::memcpy(&color.r, source, sizeof(float));
    return color;
  }
  Color32 color{0, 0, 0};
  std::memcpy(&color, source, layout.pixelBytes);
  return _format == TextureFormat::Alpha8 ? kWhite.WithAlpha(color.ToColor().r) : color.ToColor();
}

std::size_t Texture::MemorySize() const {
  std::size_t waiting = 0;
  for (const Region& region : _waiting) waiting += region.bytes.size();
  return sizeof(*this) + _bytes.size() + waiting + (_handle != 0 ? ByteCount(_size, _format) : 0);
}

std::string Texture::FormatName() const { return ToText(_format); }

// An SVG picture leaves the driver by these rules, so that what no longer shows is not held beside
// what comes next. Drawn from, asked for by a screen about to show it, or kept live while up but
// hidden: each counts as a use. A picture that a screen has asked for and not yet drawn is awaited.
//
//   rule    pictures             leave on                       once unused
//   idle    large                any occasion                   for 5 s, and in the last frame
//   unseen  large, not awaited   another large one arriving,    in the last frame
//                                or a frame while one is drawn
//   closed  any                  any occasion                   since their screen closed 0.5 s ago
//   scene   any                  a scene load                   in the last frame
void Texture::ReleaseRasters(Occasion occasion) {
  if (occasion == Occasion::Frame && std::ranges::any_of(Drawings(), &Texture::IsLargeRaster)) {
    occasion = Occasion::LargeArrives;
  }
  std::erase_if(DriverRasters(), [&](const Texture* raster) {
    // One whose pixels have since been set is no longer an SVG, and keeps them.
    if (!raster->IsSvg()) return true;
    if (!raster->MayLeave(occasion)) return false;
    raster->ReleaseMemory();
    return true;
  });
}

bool Texture::MayLeave(Occasion occasion) const {
  const double now = Time::Now(Clock::Unscaled);
  const bool isUnseen = _lastBoundFrame < Time::FrameCount() - 1;
  const bool isLarge = IsLargeRaster();
  const bool isIdle = isLarge && isUnseen && _lastBoundTime < now - kIdleRasterSeconds;
  const bool makesWay = occasion == Occasion::LargeArrives && isLarge && isUnseen && !_isAwaited;
  const bool isClosed = _hiddenTime > _lastBoundTime && _hiddenTime <= now - kClosedRasterSeconds;
  const bool isOfAnotherScene = occasion == Occasion::SceneLoad && isUnseen;
  return isIdle || makesWay || isClosed || isOfAnotherScene;
}

void Texture::ReleaseOnceHidden() const {
  if (IsSvg()) _hiddenTime = Time::Now(Clock::Unscaled);
}

void Texture::NoteUse() const {
  _lastBoundFrame = Time::FrameCount();
  _lastBoundTime = Time::Now(Clock::Unscaled);
}

void Texture::Bind(int unit) const {
  NoteUse();
  _isAwaited = false;
  glActiveTexture(GL_TEXTURE0 + unit);
  if (_handle == 0) {
    Upload();
  } else {
    glBindTexture(GL_TEXTURE_2D, _handle);
    if (_staleRows.x != _staleRows.y) {
      const Layout layout = LayoutOf(_format);
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _staleRows.x, _size.x, _staleRows.y - _staleRows.x,
                      layout.channels, layout.type,
                      &_bytes[_staleRows.x * _size.x * layout.pixelBytes]);
      _appliedSampling.reset();
    }
    UploadWaiting();
  }
  _staleRows = {0, 0};
  if (_appliedSampling != std::pair(filter, wrap)) ApplySampling();
}

void Texture::Upload() const {
  const bool lacksTarget = _format == TextureFormat::R16F && Bytes().empty() &&
                           !Device::Get().info.supportsHalfFloatTargets;
  const Layout layout = LayoutOf(lacksTarget ? TextureFormat::R8 : _format);
  glGenTextures(1, &_handle);
  glBindTexture(GL_TEXTURE_2D, _handle);
  glTexImage2D(GL_TEXTURE_2D, 0, layout.storage, _size.x, _size.y, 0, layout.channels, layout.type,
               Bytes().empty() ? nullptr : _bytes.data());
  if (!_path.empty() || !isReadable) _bytes = std::vector<std::byte>();
  if (IsSvg()) DriverRasters().push_back(this);
  // Its pixels came from a worker's heap, which keeps what is freed there.
  if (IsLargeRaster()) ReturnFreeMemory();
  if (_format == TextureFormat::Alpha8) ShowRedAsAlpha();
}

void Texture::ShowRedAsAlpha() {
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

void Texture::UploadWaiting() const {
  if (_waiting.empty()) return;
  const Layout layout = LayoutOf(_format);
  for (const Region& region : _waiting) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.corner.x, region.corner.y, region.size.x,
                    region.size.y, layout.channels, layout.type, region.bytes.data());
  }
  _waiting = std::vector<Region>();
  _appliedSampling.reset();
}

void Texture::ApplySampling() const {
  _appliedSampling = {filter, wrap};
  const bool isSmooth = filter != TextureFilter::Point && _format != TextureFormat::R32F &&
                        _format != TextureFormat::Depth;
  const bool hasMipmaps = isSmooth && filter == TextureFilter::Mipmapped;
  if (hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  const GLint nearby = isSmooth ? GL_LINEAR : GL_NEAREST;
  const GLint edge = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearby);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : nearby);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
}

bool Texture::IsLargeRaster() const {
  return IsSvg() && ByteCount(_size, _format) >= kLargeRasterBytes;
}

void Texture::ReleaseMemory() const {
  if (_drawing) std::erase(Drawings(), this);
  _drawing = nullptr;
  if (_handle != 0 && Window::IsOpen()) glDeleteTextures(1, &_handle);
  _handle = 0;
  _appliedSampling.reset();
  _bytes = std::vector<std::byte>();
  _waiting = std::vector<Region>();
}

void Texture::Reset(Vec2Int size) {
  if (_handle != 0) std::erase(DriverRasters(), this);
  ReleaseMemory();
  _size = glm::max(size, 1);
}

}  // namespace sandfin
