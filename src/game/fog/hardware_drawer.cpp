/*
 * Computes the fog with shaders in render textures, where white is full fog. Shapes are drawn into
 * the visible target with a minimum blend; `Combine` then fades that against the last cycle's
 * result, makes the red and green output, and merges the visible values into the partial ones.
 * `EndFrame` swaps the new results into the places that the next cycle reads as its last ones. The
 * materials are shared between drawers, so what belongs to one draw goes into a property block or
 * is set anew before use. A drawer cannot draw after `OnDispose`, since only the constructor
 * fetches the materials.
 */
#include "game/fog/hardware_drawer.h"

#include "engine/render/graphics.h"
#include "game/fog/utils.h"

namespace sandfin::FoW {

using FogOfWarUtils::FindShader;
using FogOfWarUtils::SetKeywordEnabled;

namespace {

void Clear(const RenderTexture& target, Color color) {
  const Graphics::TargetScope scope(&target);
  Graphics::Clear(color);
}

// The quad is given by its centre and half extents: cells 2 to 6 give centre 4 and half 2. An
// empty or inverted rectangle draws nothing.
void DrawCells(const RenderTexture& target, CellRect cells, const Material& material,
               const DrawOptions& options) {
  const Vec2 half = Vec2(cells.max - cells.min) / 2.F;
  if (half.x <= 0 || half.y <= 0) return;
  Geometry quad;
  quad.AddQuad(Vec3(Vec2(cells.min) + half, 0), kRight * half.x, kUp * half.y, {});
  const Graphics::TargetScope scope(&target);
  Graphics::SetPixelView();
  Graphics::DrawTriangles(quad.vertices, quad.indices, material, options);
}

/// Runs a material that makes one target out of the visible values and one other.
void Merge(Material& material, std::shared_ptr<Texture> visible, const std::string& otherName,
           std::shared_ptr<Texture> other, const RenderTexture& result) {
  material.SetTexture("_VisibleTex", std::move(visible));
  material.SetTexture(otherName, std::move(other));
  Graphics::Blit(nullptr, &result, &material);
  // The material outlives this drawer if others share it, and would keep the targets alive through
  // these references.
  material.textures.clear();
}

// Comparing widths is enough, as ray textures are one row high and cell textures square. A texture
// never shrinks here, so the part in use is passed to the shader separately.
void GrowTo(std::shared_ptr<Texture>& texture, Vec2Int size, TextureFormat format) {
  if (!texture || texture->Size().x < size.x) texture = std::make_shared<Texture>(size, format);
}

}  // namespace

FogOfWarDrawerHardware::Materials::Materials()
    : _shapeMaterial(FindShader("Hidden/FogOfWarHardwareShape")),
      _fadeMaterial(FindShader("Hidden/FogOfWarHardwareFade")),
      _combineMaterial(FindShader("Hidden/FogOfWarHardwareCombine")),
      _visibleToPartialMaterial(FindShader("Hidden/FogOfWarHardwareVisibleToPartial")) {
  _shapeMaterial.state = RenderState::Flat();
  // The lowest value wins whatever the order of the shapes, so an overlapping shape cannot bring
  // fog back.
  _shapeMaterial.state.blend = Blend::Minimum;
}

FogOfWarDrawerHardware::FogOfWarDrawerHardware() {
  // Holds no share itself, so the materials go with the last drawer and are built again for the
  // next.
  static std::weak_ptr<Materials> shared;
  _materials = shared.lock();
  if (!_materials) shared = _materials = std::make_shared<Materials>();
}

void FogOfWarDrawerHardware::OnInitialise() {
  if (!_visibleTexture || _visibleTexture->Size() != _map.resolution) {
    const auto create = [&](TextureFormat format) {
      return std::make_shared<RenderTexture>(_map.resolution, format, /*hasDepth=*/false);
    };
    _visibleTexture = create(TextureFormat::R8);
    // Fading needs finer steps than 8 bits: a step of 0.001 is under half of 1 / 255 and would be
    // rounded away in R8, leaving the fade stuck.
    _lastVisibleTexture = create(TextureFormat::R16F);
    _combinedVisibleTexture = create(TextureFormat::R16F);
    _partialTexture = create(TextureFormat::R8);
    _lastPartialTexture = create(TextureFormat::R8);
    _finalTexture = create(TextureFormat::RGBA8);
  }
  // Textures kept from an earlier call still hold its fog. The visible target is left to
  // `StartFrame`, and the combined one is overwritten by `Combine` before it is read.
  for (const Target& target :
       {_lastVisibleTexture, _partialTexture, _lastPartialTexture, _finalTexture}) {
    Clear(*target, kWhite);
  }
}

void FogOfWarDrawerHardware::OnDispose() {
  _materials.reset();
  _visibleTexture = _lastVisibleTexture = _combinedVisibleTexture = nullptr;
  _partialTexture = _lastPartialTexture = _finalTexture = nullptr;
  _lineOfSightTex = _lineOfSightCellsTex = nullptr;
}

void FogOfWarDrawerHardware::StartFrame() { Clear(*_visibleTexture, kWhite); }

void FogOfWarDrawerHardware::Draw(const FogOfWarShape* shape, bool) {
  if (!shape) return;
  const auto* circle = dynamic_cast<const FogOfWarShapeCircle*>(shape);
  const auto* box = dynamic_cast<const FogOfWarShapeBox*>(shape);
  const auto* mesh = dynamic_cast<const FogOfWarShapeMesh*>(shape);
  Material& material = _materials->_shapeMaterial;
  // Each keyword is set on or off every time, as the material still has those of the previous
  // shape.
  SetKeywordEnabled(material, "SHAPE_CIRCLE", circle);
  SetKeywordEnabled(material, "SHAPE_BOX", box);
  SetKeywordEnabled(material, "SHAPE_MESH", mesh);
  SetKeywordEnabled(material, "LINE_OF_SIGHT_RAYS", !shape->lineOfSightRays.empty());
  SetKeywordEnabled(material, "LINE_OF_SIGHT_CELLS", !shape->visibleCells.empty());

  const FogOfWarDrawInfo info(_map, *shape);
  PropertyBlock properties = PlaceShape(*shape, info);
  UploadLineOfSight(*shape, properties);
  if (mesh) return DrawMesh(*mesh, info, properties);
  if (circle) {
    properties.SetVector("_Size", {circle->radius / _map.size, circle->innerRadius, 1, 1});
    properties.SetFloat("_Angle", circle->ViewThreshold());
  } else if (box) {
    properties.SetVector("_Size", Vec4(box->size / _map.size, 0, 0));
    properties.SetTexture("_MainTex", box->texture);
  }
  DrawCells(*_visibleTexture, info.Cells(), material, {.properties = &properties});
}

PropertyBlock FogOfWarDrawerHardware::PlaceShape(const FogOfWarShape& shape,
                                                 const FogOfWarDrawInfo& info) const {
  const float width = _map.resolution.x;
  PropertyBlock properties;
  // Positions go from cells to shares of the map's width: cell 64 of 128 becomes 0.5.
  properties.SetVector("_CenterPosition", Vec4(info.fogCenterPos / width, 0, 0));
  properties.SetVector("_EyePosition", Vec4(Vec2(info.fogEyePos) / width, 0, 0));
  properties.SetVector("_EyeForward", Vec4(info.fogForward, 0, 0));
  properties.SetVector("_HalfPixelSize", Vec4(0.5F / Vec2(_map.resolution), 0, 0));
  properties.SetFloat("_ForwardAngle", info.forwardAngle);
  properties.SetFloat("_Brightness", shape.brightness);
  return properties;
}

void FogOfWarDrawerHardware::UploadLineOfSight(const FogOfWarShape& shape,
                                               PropertyBlock& properties) {
  properties.SetVector("_LineOfSightValues",
                       Vec4(shape.maxLineOfSightDistance / _map.size, shape.lineOfSightMinAngle,
                            shape.lineOfSightMaxAngle, shape.lineOfSightSeeOutsideRange));
  properties.SetFloat("_LineOfSightAntiAliasing", _map.lineOfSightAntiAliasing);

  const auto upload = [&](std::shared_ptr<Texture>& texture, Vec2Int size, TextureFormat format,
                          std::span<const std::byte> bytes) {
    GrowTo(texture, size, format);
    texture->SetPixels({0, 0}, size, bytes);
    properties.SetTexture("_LineOfSightTex", texture);
    // The share of the texture that this upload fills: 32 cells in a texture 128 wide give 0.25.
    properties.SetVector("_LineOfSightTexSize", Vec4(Vec2(size) / Vec2(texture->Size()), 0, 0));
  };
  if (!shape.lineOfSightRays.empty()) {
    upload(_lineOfSightTex, Vec2Int(shape.lineOfSightRays.size(), 1), TextureFormat::R32F,
           std::as_bytes(std::span(shape.lineOfSightRays)));
  } else if (!shape.visibleCells.empty()) {
    _lineOfSightCellsCopyBuffer.clear();
    for (const bool isVisible : shape.visibleCells) {
      _lineOfSightCellsCopyBuffer.push_back(isVisible ? std::byte{255} : std::byte{0});
    }
    upload(_lineOfSightCellsTex, Vec2Int(shape.visibleCellsWidth), TextureFormat::Alpha8,
           _lineOfSightCellsCopyBuffer);
  }
}

void FogOfWarDrawerHardware::DrawMesh(const FogOfWarShapeMesh& shape, const FogOfWarDrawInfo& info,
                                      const PropertyBlock& properties) const {
  using namespace FogOfWarConversion;
  if (!shape.mesh) return;
  // The columns are where the mesh's axes land among the cells.
  const auto axis = [&](Vec3 unit) {
    const Vec2 cells =
        WorldSizeToFogSize(WorldToFogPlane(unit, _map.plane), _map.resolution, _map.size);
    // `Transform` gives a place, so taking off the centre leaves a direction; the last column puts
    // the centre back.
    return Vec4(info.Transform(shape, cells * shape.size) - info.fogCenterPos, 0, 0);
  };
  const Mat4 model(axis(kRight), axis(kUp), axis(kForward), Vec4(info.fogCenterPos + 0.5F, 0, 1));
  const Graphics::TargetScope scope(_visibleTexture.get());
  Graphics::SetPixelView();
  Graphics::DrawMesh(*shape.mesh, _materials->_shapeMaterial,
                     {.model = model, .properties = &properties});
}

void FogOfWarDrawerHardware::Combine(bool doFade, float fadeAmount) {
  // Without a fade the amount is 1, which lets a value cross the full range in one cycle.
  _materials->_fadeMaterial.SetFloat("_FadeAmount", doFade ? fadeAmount : 1);
  Merge(_materials->_fadeMaterial, _visibleTexture, "_LastVisibleTex", _lastVisibleTexture,
        *_combinedVisibleTexture);
  // This must read the partial values before the next pass overwrites them. That pass reads the
  // other partial texture, since a target cannot be its own source.
  Merge(_materials->_combineMaterial, _combinedVisibleTexture, "_PartialTex", _partialTexture,
        *_finalTexture);
  Merge(_materials->_visibleToPartialMaterial, _combinedVisibleTexture, "_PartialTex",
        _lastPartialTexture, *_partialTexture);
}

std::shared_ptr<Texture> FogOfWarDrawerHardware::EndFrame() {
  // Swapping hands the results on without copying. The final texture stays the same object from
  // cycle to cycle.
  FogOfWarUtils::Swap(_lastVisibleTexture, _combinedVisibleTexture);
  FogOfWarUtils::Swap(_lastPartialTexture, _partialTexture);
  return _finalTexture;
}

void FogOfWarDrawerHardware::GetValues(std::span<Color32> cells) {
  const Bitmap drawn = Graphics::ReadPixels(_finalTexture.get());
  for (int i = 0; i < _map.pixelCount; ++i) {
    // With no pixels read back, each cell takes red and green from a default colour; blue and
    // alpha are left as they were.
    const Color32 pixel = drawn.pixels.empty() ? Color32() : drawn.pixels[i];
    cells[i].r = pixel.r;
    cells[i].g = pixel.g;
  }
}

std::vector<FogOfWarDrawerHardware::Target> FogOfWarDrawerHardware::TargetsOf(
    eFogOfWarValueType type) const {
  std::vector visible{_visibleTexture};
  // Both are written, because a value put into one alone would be missing after the next swap.
  std::vector partial{_partialTexture, _lastPartialTexture};
  return FogOfWarUtils::Choose(type, visible, partial);
}

void FogOfWarDrawerHardware::SetValues(eFogOfWarValueType type, std::span<const FogValue> values) {
  Texture source(_map.resolution, TextureFormat::R8);
  // Point sampling keeps neighbouring values from mixing.
  source.filter = TextureFilter::Point;
  source.SetPixels(std::as_bytes(values.first(_map.pixelCount)));
  for (const Target& target : TargetsOf(type)) Graphics::Blit(&source, target.get());
}

void FogOfWarDrawerHardware::SetFog(eFogOfWarValueType type, CellRect cells, FogValue value) {
  PropertyBlock properties;
  properties.SetColor("_Color", Color32{value, 0, 0}.ToColor());
  for (const Target& target : TargetsOf(type)) {
    DrawCells(*target, cells, Graphics::FlatMaterial(), {.properties = &properties});
  }
}

void FogOfWarDrawerHardware::SetAll(eFogOfWarValueType type, FogValue value) {
  for (const Target& target : TargetsOf(type)) Clear(*target, Color32{value, 0, 0, 0}.ToColor());
}

}  // namespace sandfin::FoW
