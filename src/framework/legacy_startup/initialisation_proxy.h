#pragma once

#include "framework/legacy_startup/initialisation_object.h"

namespace sandfin {

/// Stands in the facade's queue for a component that has another base class.
class InitialisationProxy : public InitialisationObject {
 public:
  class ITarget {
   public:
    virtual ~ITarget() = default;
    virtual InitialisationState _pInitialisationState() const = 0;
    virtual void _pInitialisationState(InitialisationState state) = 0;
    virtual void OnStartInitialising() = 0;

    /// Polled until it gives `FINISHED`.
    virtual InitialisationState OnUpdateInitialising() = 0;
  };

  static void Describe(Type<InitialisationProxy>& type);

  /// Whether a proxy on the script's own object targets it.
  static bool IsProxied(Ref<Component> script);

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void startInitialising() override;
  InitialisationState updateInitialisation() override;

  Ref<Component> _targetScript;
  Ref<ITarget> _target;
};

}  // namespace sandfin
