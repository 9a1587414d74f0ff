#include "ui/layout/tervane_grid_layout_group.h"

namespace sandfin {

void TervaneGridLayoutGroup::Describe(Type<TervaneGridLayoutGroup>& type) {
  type.Base<GridLayoutGroup>()
      .Field("_limitWidth", &TervaneGridLayoutGroup::_limitWidth)
      .Field("_maxWidth", &TervaneGridLayoutGroup::_maxWidth);
}

float TervaneGridLayoutGroup::UsableWidth() const {
  const float width = GridLayoutGroup::UsableWidth();
  return _limitWidth ? std::min(width, _maxWidth) : width;
}

}  // namespace sandfin
