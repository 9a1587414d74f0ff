#pragma once

#include <deque>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/fog/blur.h"
#include "game/fog/drawer.h"
#include "game/fog/thread_pool.h"

namespace sandfin::FoW {

class FogOfWarRevealer;

/// Draws one shape on a worker. It has a copy of its own, so the revealer may change or die.
class FogOfWarDrawThreadTask final : public FogOfWarThreadTask {
 public:
  void Set(FogOfWarDrawer& drawer, const FogOfWarShape& shape);
  void Run() override { _drawer->Draw(_shape.get(), /*multithreaded=*/true); }

 private:
  std::unique_ptr<FogOfWarShape> _shape;
  FogOfWarDrawer* _drawer = nullptr;  ///< The manager stops its workers before it drops this.
};

/// Owns one team's fog. A cycle draws that team's revealers, over as many frames as the time budget
/// needs, and then combines them into the fog texture.
class FogOfWarManager : public Component {
 public:
  static void Describe(Type<FogOfWarManager>& type);

  /// Frames do nothing unless this says so. The game installs it.
  static inline std::function<bool()> levelUsesFog;

  static const std::vector<Ref<FogOfWarManager>>& _pInstances() { return _instances; }
  static Ref<FogOfWarManager> GetTeam(int team);

  /// Starts again, all fogged, with the map's current settings.
  void Reinitialize();

  /// Runs a cycle at once; with workers, over the next frames.
  void ManualUpdate(float timeSinceLastUpdate);

  /// None before the first combine.
  const std::shared_ptr<Texture>& _pFogTexture() const { return _fogTexture; }

  /// With `cpuFogValues`, each cell's visible value in r and its partial one in g; else empty.
  const std::vector<Color32>& _pFogValues() const { return _fogValues; }
  int _pMapPixelCount() const { return _mapResolution.x * _mapResolution.y; }
  bool _pDoFade() const { return _fadeDuration > 0.0001F; }
  bool _pIsMultithreaded() const {
    return _isMultithreaded && _renderType == eFogOfWarRenderType::Software;
  }
  int WorkerCount() const { return _threadPool ? _threadPool->ThreadCount() : 0; }

  Vec2Int WorldPositionToFogPosition(Vec3 position) const;
  FogValue GetFogValue(eFogOfWarValueType type, Vec3 position) const;

  /// A value for each cell, row by row.
  void GetFogValues(eFogOfWarValueType type, std::span<FogValue> values);
  std::vector<FogValue> GetFogValues(eFogOfWarValueType type);

  /// The same straight from the drawer; the software drawer's copy is a combine behind it.
  std::vector<FogValue> GetDrawnValues(eFogOfWarValueType type);

  void SetFogValues(eFogOfWarValueType type, std::span<const FogValue> values);
  void SetFog(eFogOfWarValueType type, const Bounds& box, FogValue value);
  void SetAll(eFogOfWarValueType type, FogValue value);

  /// From 0 for clear to 1 for fogged, which a box without cells is too.
  float VisibilityOfArea(eFogOfWarValueType type, const Bounds& box) const;

  /// Twice the explored share of the map, judged by every `skip`th cell.
  float ExploredArea(int skip) const;

  /// Appends the revealers of a team that stand where this manager's fog is below the limit.
  void GetVisibleUnits(int team, FogValue maxFog, std::vector<Ref<FogOfWarRevealer>>& units) const;

  /// Gives a material what it needs to look up the fog.
  void ApplyToMaterial(Material& material, float outsideFogStrength) const;

  // Changes to the map and the render type take effect with `Reinitialize`.
  int _team = 0;
  Vec2Int _mapResolution{128, 128};
  float _mapSize = 128;
  Vec2 _mapOffset{0};  ///< The map's centre.
  eFogOfWarPlane plane = eFogOfWarPlane::XZ;
  eFogOfWarPhysics physics = eFogOfWarPhysics::Physics3D;
  bool updateUnits = true;  ///< Each combine starts the next cycle.
  bool updateAutomatically = true;
  bool outputToTexture = true;
  float _fadeDuration = 0;
  FogOfWarBlurType blurType = FogOfWarBlurType::None;
  int blurIterations = 1;
  bool lineOfSightAntiAliasing = false;
  eFogOfWarRenderType _renderType = eFogOfWarRenderType::Software;
  bool _isMultithreaded = false;
  int threads = 2;
  double maxMillisecondsPerFrame = 5;
  bool cpuFogValues = false;

  /// What this frame has spent of its budget.
  std::function<double()> elapsedMilliseconds = [this] { return _stopwatch.Milliseconds(); };

  Event<> onFogTextureChanged;

  /// After every combine that gives a texture. A listener may reinitialise and update the manager.
  Event<> onRenderFogTexture;

 private:
  void OnCreate() override { Reinitialize(); }
  void OnEnable() override { _instances.emplace_back(this); }
  void OnFrame() override;
  void OnDisable() override { std::erase(_instances, Ref(this)); }
  void OnDestroy() override;

  void PrepareThreadPool();
  bool IsCycleDrawn() const;
  void ProcessUnits(bool hasBudget);
  void Draw(const FogOfWarShape* shape);
  void CompileTextures(float timeSinceLastUpdate);
  void PublishTexture(std::shared_ptr<Texture> drawn);
  void DisposeDrawer();

  /// The drawer, once no worker is writing to it.
  FogOfWarDrawer& IdleDrawer();
  void ReadCells(std::vector<Color32>& cells);
  Vec2 WorldToFog(Vec3 position) const;

  static inline std::vector<Ref<FogOfWarManager>> _instances;

  bool _isPerformingManualUpdate = false;
  std::size_t _currentUnitProcessing = 0;
  float _timeSinceLastUpdate = 0;
  Stopwatch _stopwatch;
  FogOfWarBlur _blur;
  FogOfWarMap _cachedMap;
  std::shared_ptr<Texture> _fogTexture;
  std::vector<Color32> _fogValues;
  std::vector<Color32> _cachedFogValues;
  std::unique_ptr<FogOfWarDrawer> _drawer;
  std::deque<FogOfWarDrawThreadTask> _drawThreadTaskPool;
  std::size_t _drawThreadTaskPoolCount = 0;
  std::unique_ptr<FogOfWarThreadPool> _threadPool;  ///< Last, so that it goes first.
};

}  // namespace sandfin::FoW
