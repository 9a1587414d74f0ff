#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/singletons/data_asset_singleton.h"

namespace sandfin {

class Material;

/// Names a cheaper material for each normal one. Of two rows for one material the first counts.
class LowFidelityMaterialLookUp : public TervaneDataAssetSingleton<LowFidelityMaterialLookUp> {
 public:
  struct Row {
    static void Describe(Type<Row>& type);

    std::shared_ptr<Material> _normalMaterial;
    std::shared_ptr<Material> _loFiMaterial;
  };

  static void Describe(Type<LowFidelityMaterialLookUp>& type);

  /// Null for a material without a row.
  std::shared_ptr<Material> GetLowFidelityMaterial(const std::shared_ptr<Material>& normal) const;

 private:
  void Initialise() override;

  std::vector<Row> _rows;
  std::map<ObjectId, std::shared_ptr<Material>> _dict;
};

/// When created in low fidelity, gives the renderers of its object cheaper materials.
class LowFidelityMaterialSwap : public Component {
 public:
  static void Describe(Type<LowFidelityMaterialSwap>& type);

 private:
  void OnCreate() override;
  void Swap(const SceneObject& object) const;

  std::shared_ptr<Material> _lowFiMaterial;           ///< Without one, the look-up decides.
  std::shared_ptr<Material> _specificNormalMaterial;  ///< With one, only that is replaced.
  bool _affectChildren = false;
};

}  // namespace sandfin
