/*
 * Runs the fog in cycles that can stretch over several frames. `OnFrame` draws the team's units
 * one after another, going on from `_currentUnitProcessing`, until the time for the frame is
 * spent. Once the units are drawn and the threads are done, `CompileTextures` fades and publishes
 * the result and readies the next cycle. `ManualUpdate` goes through a cycle at once, or leaves it
 * to `OnFrame` when multithreaded. Shapes are drawn directly or, with the software drawer, by
 * tasks in a thread pool.
 */
#include "game/fog/manager.h"

#include "game/fog/hardware_drawer.h"
#include "game/fog/revealer.h"
#include "game/fog/software_drawer.h"

namespace sandfin::FoW {
namespace {

constexpr int kFewestThreads = 2;
constexpr int kMostThreads = 8;

}  // namespace

void FogOfWarDrawThreadTask::Set(FogOfWarDrawer& drawer, const FogOfWarShape& shape) {
  _drawer = &drawer;
  // A worker may draw later, so the task keeps its own copy of the shape.
  shape.CopyTo(_shape);
}

void FogOfWarManager::Describe(Type<FogOfWarManager>& type) {
  using Self = FogOfWarManager;
  type.Field("_team", &Self::_team)
      .Field("_mapResolution", &Self::_mapResolution)
      .Field("_mapSize", &Self::_mapSize)
      .Field("_mapOffset", &Self::_mapOffset)
      .Field("plane", &Self::plane)
      .Field("physics", &Self::physics)
      .Field("updateUnits", &Self::updateUnits)
      .Field("updateAutomatically", &Self::updateAutomatically)
      .Field("outputToTexture", &Self::outputToTexture)
      .Field("_fadeDuration", &Self::_fadeDuration)
      .Field("blurType", &Self::blurType)
      .Field("blurIterations", &Self::blurIterations)
      .Field("lineOfSightAntiAliasing", &Self::lineOfSightAntiAliasing)
      .Field("_renderType", &Self::_renderType)
      .Field("_isMultithreaded", &Self::_isMultithreaded)
      .Field("threads", &Self::threads)
      .Field("maxMillisecondsPerFrame", &Self::maxMillisecondsPerFrame)
      .Field("cpuFogValues", &Self::cpuFogValues);
}

Ref<FogOfWarManager> FogOfWarManager::GetTeam(int team) {
  for (const Ref<FogOfWarManager>& manager : _instances) {
    if (manager && manager->_team == team) return manager;
  }
  return nullptr;
}

void FogOfWarManager::Reinitialize() {
  DisposeDrawer();
  if (_renderType == eFogOfWarRenderType::Hardware) {
    _drawer = std::make_unique<FogOfWarDrawerHardware>();
  } else {
    _drawer = std::make_unique<FogOfWarDrawerSoftware>();
  }
  _cachedMap.Set(*this);
  _drawer->Initialise(_cachedMap);
  _drawer->StartFrame();
  if (_fogValues.size() != _cachedMap.pixelCount) _fogValues.clear();
}

void FogOfWarManager::DisposeDrawer() {
  // The pool goes first, then its tasks, then the drawer, since the tasks point to the drawer.
  _threadPool.reset();
  _drawThreadTaskPool.clear();
  _drawThreadTaskPoolCount = 0;
  if (_drawer) _drawer->OnDispose();
  _drawer.reset();
}

void FogOfWarManager::OnDestroy() {
  _blur.Release();
  DisposeDrawer();
}

// Waits for the workers, so the caller can change cells without them drawing at the same time.
FogOfWarDrawer& FogOfWarManager::IdleDrawer() {
  if (!_drawer) Reinitialize();
  if (_threadPool) _threadPool->WaitUntilFinished();
  return *_drawer;
}

void FogOfWarManager::OnFrame() {
  if (!levelUsesFog || !levelUsesFog()) return;
  if (!updateAutomatically && !_isPerformingManualUpdate) return;
  PrepareThreadPool();
  _stopwatch.Restart();
  ProcessUnits(/*hasBudget=*/true);
  // Adds up the frames of the cycle, so the fade does not slow down when drawing takes several.
  _timeSinceLastUpdate += Time::Delta();
  if (!IsCycleDrawn() || (_threadPool && !_threadPool->hasAllFinished())) return;
  CompileTextures(_timeSinceLastUpdate);
}

void FogOfWarManager::ManualUpdate(float timeSinceLastUpdate) {
  if (!_drawer) return Log::Warning("Cannot do manual update when not playing!");
  // A request made while one is still running is dropped.
  if (std::exchange(_isPerformingManualUpdate, true)) return;
  _currentUnitProcessing = 0;
  // Without `updateUnits`, `CompileTextures` does not start a new frame, so the visible values are
  // fogged here.
  if (!updateUnits) IdleDrawer().StartFrame();
  if (_pIsMultithreaded()) return;
  PrepareThreadPool();
  ProcessUnits(/*hasBudget=*/false);
  CompileTextures(timeSinceLastUpdate);
}

void FogOfWarManager::PrepareThreadPool() {
  // The drawer itself is asked, since the render type may have changed without `Reinitialize`.
  if (!_pIsMultithreaded() || !dynamic_cast<FogOfWarDrawerSoftware*>(_drawer.get())) {
    if (_threadPool) _threadPool->WaitUntilFinished();
    return _threadPool.reset();
  }
  if (!_threadPool) _threadPool = std::make_unique<FogOfWarThreadPool>();
  _threadPool->maxThreads = threads = Clamp(threads, kFewestThreads, kMostThreads);
  _threadPool->Clean();
}

bool FogOfWarManager::IsCycleDrawn() const {
  // The list can shrink between frames, so the index may lie past its end.
  return _currentUnitProcessing >= FogOfWarRevealer::registeredUnits().size();
}

void FogOfWarManager::ProcessUnits(bool hasBudget) {
  if (!updateUnits && IsCycleDrawn()) return;
  FogOfWarRevealer::ForgetDestroyed();
  while (!IsCycleDrawn()) {
    FogOfWarRevealer& unit = *FogOfWarRevealer::registeredUnits()[_currentUnitProcessing++];
    if (!unit.IsActiveAndEnabled() || unit.team != _team) continue;
    Draw(unit.GetShape(*this));
    // Checked after drawing, so even a budget of 0 lets one unit be drawn per frame.
    if (hasBudget && elapsedMilliseconds() >= maxMillisecondsPerFrame) return;
  }
}

void FogOfWarManager::Draw(const FogOfWarShape* shape) {
  if (!_threadPool || !shape) return _drawer->Draw(shape, /*multithreaded=*/false);
  // Tasks are reused: the count returns to 0 each cycle, so the list grows only to the most draws
  // in one.
  if (_drawThreadTaskPoolCount == _drawThreadTaskPool.size()) _drawThreadTaskPool.emplace_back();
  FogOfWarDrawThreadTask& task = _drawThreadTaskPool[_drawThreadTaskPoolCount++];
  task.Set(*_drawer, *shape);
  _threadPool->Run(task);
}

void FogOfWarManager::CompileTextures(float timeSinceLastUpdate) {
  // With a fade of 0.5 seconds, 0.1 seconds since the last update give a share of 0.2.
  _drawer->Combine(_pDoFade(), _pDoFade() ? Clamp01(timeSinceLastUpdate / _fadeDuration) : 1);
  if (cpuFogValues) {
    ReadCells(_fogValues);
  } else {
    _fogValues.clear();
  }
  std::shared_ptr<Texture> drawn = _drawer->EndFrame();
  if (outputToTexture) Guarded([&] { PublishTexture(std::move(drawn)); });

  if (updateUnits) {
    // Comes after publishing, as a subscriber may have put in a new drawer by calling
    // `Reinitialize`.
    _drawer->StartFrame();
    _currentUnitProcessing = 0;
  }
  _timeSinceLastUpdate = 0;
  _drawThreadTaskPoolCount = 0;
  _isPerformingManualUpdate = false;
}

void FogOfWarManager::PublishTexture(std::shared_ptr<Texture> drawn) {
  drawn = _blur.Apply(std::move(drawn), _cachedMap.resolution, blurType, blurIterations);
  // Compares the objects, not their contents, so a texture redrawn in place raises only the second
  // event.
  if (drawn != _fogTexture) {
    _fogTexture = std::move(drawn);
    _fogTexture->wrap = TextureWrap::Clamp;
    _fogTexture->filter = TextureFilter::Point;
    onFogTextureChanged.Raise();
  }
  onRenderFogTexture.Raise();
}

}  // namespace sandfin::FoW
