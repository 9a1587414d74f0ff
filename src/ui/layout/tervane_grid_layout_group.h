#pragma once

#include "engine/canvas/layout_group.h"

namespace sandfin {

/// A grid whose width can be capped, and whose incomplete last line is aligned by itself.
class TervaneGridLayoutGroup : public GridLayoutGroup {
 public:
  static void Describe(Type<TervaneGridLayoutGroup>& type);

  bool _limitWidth = false;
  float _maxWidth = 0;

 private:
  float UsableWidth() const override;
  bool AlignsLastLine() const override { return true; }
};

}  // namespace sandfin
