#pragma once

#include <map>

#include "framework/startup/initialization_object.h"

namespace sandfin {

class TemplatePool;

enum class ePoolType {
  SAND_PFX,
  ELECTRICAL_SIGNAL,
  SPLASH_PFX,
  BUBBLE_BURST_PFX,
  WATER_RIPPLES,
  COLLISION_PFX,
  CHECK_POINT_SCORE,
  NUM_POOLS,
};

/// The pools of short-lived effects, which all levels share. For a type that no pool serves, and
/// before there is a manager, the operations do nothing.
class EffectPoolManager : public InitializationObject {
 public:
  struct EffectPoolData {
    static void Describe(Type<EffectPoolData>& type);

    ePoolType _poolType = ePoolType::SAND_PFX;
    Ref<TemplatePool> _templatePool;
  };

  static void Describe(Type<EffectPoolManager>& type);

  Task<> Initialize() override;

  static Ref<SceneObject> AllocateFromPool(ePoolType type,
                                           std::optional<Vec3> position = std::nullopt,
                                           std::optional<Quat> rotation = std::nullopt,
                                           Ref<Transform> parent = nullptr);
  static void ReturnToPool(ePoolType type, Ref<SceneObject> instance);
  static void ReturnAllToPool(ePoolType type);
  static void ReturnAllPools();
  static int NumActiveFromPool(ePoolType type);

  static inline Ref<EffectPoolManager> _pInstance;

 private:
  static Ref<TemplatePool> PoolOf(ePoolType type);

  std::vector<EffectPoolData> _poolData;  ///< The first entry of a type serves it.
  std::map<ePoolType, Ref<TemplatePool>> _poolLookup;
};

}  // namespace sandfin
