/*
 * Keeps the one shared set of links, built on the first call.
 */
#include "framework/service_links.h"

namespace sandfin {

ServiceLinks& ServiceLinks::Get() {
  static ServiceLinks links;
  return links;
}

}  // namespace sandfin
