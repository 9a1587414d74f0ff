#pragma once

#include "engine/render/model.h"

namespace sandfin {

/// Fills the model from the bytes of a binary glTF file. Throws `DataError`.
void ReadGltf(std::string_view bytes, Model& model);

}  // namespace sandfin
