/*
 * Picks between a key and a literal. A key that is set always wins, and the literal is then not
 * consulted, even as a fallback.
 */
#include "game/data/look_up.h"

#include "services/localisation/tervane_localisation.h"

namespace sandfin {

std::string DesignerText(const std::string& key, const std::string& literal) {
  return key.empty() ? literal : Localised(key);
}

}  // namespace sandfin
