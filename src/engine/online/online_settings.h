#pragma once

#include "engine/scene/content.h"

namespace sandfin {

/// The addresses of the outside services; see docs/online.md. An empty one switches its service
/// off.
class OnlineSettings final : public Asset {
 public:
  static void Describe(Type<OnlineSettings>& type);

  /// The resource "OnlineSettings", or settings without any address.
  static std::shared_ptr<const OnlineSettings> Current();

  bool HasAnyAddress() const;
  void OnFieldsChanged() override;

  std::string backendAddress;
  std::string cloudAddress;
  std::string timeHost;
  std::string geolocationAddress;
};

}  // namespace sandfin
