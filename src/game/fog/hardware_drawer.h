#pragma once

#include "engine/render/material.h"
#include "game/fog/drawer.h"

namespace sandfin::FoW {

/// Keeps the cells in render textures, and draws with shaders. With no context all stays fogged.
class FogOfWarDrawerHardware final : public FogOfWarDrawer {
 public:
  FogOfWarDrawerHardware();

  void OnInitialise() override;
  void OnDispose() override;
  void StartFrame() override;
  void Combine(bool doFade, float fadeAmount) override;
  std::shared_ptr<Texture> EndFrame() override;
  void GetValues(std::span<Color32> cells) override;
  void SetValues(eFogOfWarValueType type, std::span<const FogValue> values) override;
  void Draw(const FogOfWarShape* shape, bool multithreaded) override;
  void SetFog(eFogOfWarValueType type, CellRect cells, FogValue value) override;
  void SetAll(eFogOfWarValueType type, FogValue value) override;

 private:
  using Target = std::shared_ptr<RenderTexture>;

  /// All drawers share these, and the last one frees them.
  struct Materials {
    Materials();

    Material _shapeMaterial;
    Material _fadeMaterial;
    Material _combineMaterial;
    Material _visibleToPartialMaterial;
  };

  PropertyBlock PlaceShape(const FogOfWarShape& shape, const FogOfWarDrawInfo& info) const;
  void UploadLineOfSight(const FogOfWarShape& shape, PropertyBlock& properties);
  void DrawMesh(const FogOfWarShapeMesh& shape, const FogOfWarDrawInfo& info,
                const PropertyBlock& properties) const;

  /// The targets that hold values of this type. The two partial ones take turns.
  std::vector<Target> TargetsOf(eFogOfWarValueType type) const;

  std::shared_ptr<Materials> _materials;
  Target _visibleTexture;
  Target _lastVisibleTexture;
  Target _combinedVisibleTexture;
  Target _partialTexture;
  Target _lastPartialTexture;
  Target _finalTexture;
  std::shared_ptr<Texture> _lineOfSightTex;
  std::shared_ptr<Texture> _lineOfSightCellsTex;
  std::vector<std::byte> _lineOfSightCellsCopyBuffer;
};

}  // namespace sandfin::FoW
