#pragma once

namespace sandfin {

/// Loads every file of the mounted pack, and looks up every sound id and text key in it. Each
/// problem is logged; true when there was none.
bool CheckContent();

}  // namespace sandfin
