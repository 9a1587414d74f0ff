#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace sandfin {

class InitializationObject;

enum class InitializableState { Waiting, Initialising, Finished };

/// What the `InitializationQueue` brings up.
class IInitializable {
 public:
  virtual ~IInitializable() = default;

  virtual InitializableState State() const = 0;
  virtual void State(InitializableState state) = 0;
  virtual const std::vector<Ref<InitializationObject>>& Dependencies() const = 0;

  /// The start-up work, which ends when the object is ready.
  virtual Task<> Initialize() = 0;
};

/// A manager that must be ready before play, and starts after the objects that it depends on.
class InitializationObject : public Component, public IInitializable {
 public:
  static void Describe(Type<InitializationObject>& type);

  InitializableState State() const final { return _state; }
  void State(InitializableState state) final { _state = state; }
  const std::vector<Ref<InitializationObject>>& Dependencies() const final { return _dependencies; }

 private:
  std::vector<Ref<InitializationObject>> _dependencies;
  InitializableState _state = InitializableState::Waiting;
};

}  // namespace sandfin
