#pragma once

#include "engine/physics/collider.h"

namespace sandfin {

/// Passes its collider's contacts to the handlers of these names on its own object and on all its
/// ancestors. Until the level is set up it passes only exits.
class CollisionMessageRelay : public Component {
 public:
  static void Describe(Type<CollisionMessageRelay>& type);

 private:
  void OnTriggerEnter(Ref<Collider> other) override { RelayInLevel(_onEnter, other); }
  void OnTriggerStay(Ref<Collider> other) override { RelayInLevel(_onStay, other); }
  void OnTriggerExit(Ref<Collider> other) override { Relay(_onExit, other); }
  void OnCollisionEnter(const Collision& hit) override { OnTriggerEnter(hit.collider); }
  void OnCollisionStay(const Collision& hit) override { OnTriggerStay(hit.collider); }
  void OnCollisionExit(const Collision& hit) override { OnTriggerExit(hit.collider); }

  void RelayInLevel(const std::string& handler, Ref<Collider> other) const;
  void Relay(const std::string& handler, Ref<Collider> other) const;

  std::string _onEnter;
  std::string _onStay;
  std::string _onExit;
  std::string _tag;  ///< When set, the other collider must have it.
};

}  // namespace sandfin
