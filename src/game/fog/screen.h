#pragma once

#include "engine/render/pipeline.h"
#include "engine/render/volume.h"

namespace sandfin::FoW {

class FogOfWarManager;

/// How the cells look: as squares, as soft drifting cloud, or with a smooth sharp outline.
enum class FogOfWarStyle { Point = 0, Linear = 1, SDF = 2 };
using FogOfWarStyleParameter = VolumeParameter<FogOfWarStyle>;

/// How the fog looks. It shows only once `fogColor` is overridden.
struct FogOfWarScreen : VolumeComponent {
  static void Describe(Type<FogOfWarScreen>& type);

  bool IsActive() const { return fogColor.value.a > 0.001F; }
  bool IsTileCompatible() const { return false; }

  VolumeParameter<int> team{0};
  VolumeParameter<bool> fogFarPlane{true};       ///< Also fogs where nothing was drawn.
  VolumeParameter<float> outsideFogStrength{1};  ///< Beyond the map.
  VolumeParameter<float> minFogHeight{-100000};
  VolumeParameter<float> maxFogHeight{100000};
  FogOfWarStyleParameter style{FogOfWarStyle::Linear};
  VolumeParameter<Color> fogColor{kClear};
  VolumeParameter<float> partialFogAmount{0.5F};              ///< What stays over explored cells.
  VolumeParameter<std::shared_ptr<Texture>> fogColorTexture;  ///< Multiplies the colour.
  VolumeParameter<bool> fogTextureScreenSpace{false};
  VolumeParameter<float> fogColorTextureScale{1};   ///< Repeats in a world unit.
  VolumeParameter<float> fogColorTextureHeight{0};  ///< Where it lies above the map's plane.
};

/// Works out what the fog's shader must be told, whatever draws with it.
class FogOfWarPostProcessManager {
 public:
  virtual ~FogOfWarPostProcessManager() = default;

  void Render();

  int team = 0;
  Ref<const Camera> camera;
  bool fogFarPlane = true;
  float outsideFogStrength = 1;
  FogOfWarStyle style = FogOfWarStyle::Linear;
  Color fogColor = kClear;
  float partialFogAmount = 0.5F;
  std::shared_ptr<Texture> fogColorTexture;
  float fogHeightMin = 0;
  float fogHeightMax = 0;
  bool fogTextureScreenSpace = false;
  float fogColorTextureScale = 1;
  float fogColorTextureHeight = 0;

 protected:
  virtual void SetTexture(const std::string& id, std::shared_ptr<Texture> texture) = 0;
  virtual void SetVector(const std::string& id, Vec4 value) = 0;
  virtual void SetColor(const std::string& id, Color value) = 0;
  virtual void SetFloat(const std::string& id, float value) = 0;
  virtual void SetMatrix(const std::string& id, const Mat4& value) = 0;
  virtual void SetKeyword(const std::string& keyword, bool on) = 0;
  virtual void BlitToScreen() = 0;

 private:
  void SetMap(const FogOfWarManager& manager);
  void SetView();
  void SetLook();
};

/// Draws the fog over a camera's picture.
class FogOfWarScreenManager final : public FogOfWarPostProcessManager {
 public:
  FogOfWarScreenManager();

  /// The context must last until `Render` has returned.
  void Setup(PassContext& context) { _context = &context; }

 private:
  void SetTexture(const std::string& id, std::shared_ptr<Texture> texture) override {
    _material.SetTexture(id, std::move(texture));
  }
  void SetVector(const std::string& id, Vec4 value) override { _material.SetVector(id, value); }
  void SetColor(const std::string& id, Color value) override { _material.SetColor(id, value); }
  void SetFloat(const std::string& id, float value) override { _material.SetFloat(id, value); }
  void SetMatrix(const std::string& id, const Mat4& value) override {
    _material.SetMatrix(id, value);
  }
  void SetKeyword(const std::string& keyword, bool on) override {
    _material.SetKeyword(keyword, on);
  }
  void BlitToScreen() override;

  Material _material;  ///< Draws the fog by itself, to be laid over the scene.
  PassContext* _context = nullptr;
};

class FogOfWarScreenPass final : public RenderPass {
 public:
  bool IsNeeded(const Camera& camera) const override;
  void Execute(PassContext& context) override;

 private:
  std::optional<FogOfWarScreenManager> _postProcess;  ///< Made when fog is first seen.
};

/// Lists the fog among the `features` of the pipeline's settings.
class FogOfWarScreenFeature final : public RendererFeature {
 public:
  void AddPasses(const Camera&, std::vector<RenderPass*>& passes) override {
    passes.push_back(&_fowPass);
  }

 private:
  FogOfWarScreenPass _fowPass;
};

}  // namespace sandfin::FoW
