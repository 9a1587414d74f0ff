/*
 * Tracks which instances of a template pool are in use, and tells the manager and the instance
 * when one is handed out or taken back. `_initType` picks the moment of set-up, which subscribes
 * the manager to the pool and initialises the pool; instances are created after that. A live
 * instance holds its own place in the list, which serves both to remove it and to tell that it is
 * live.
 */
#pragma once

#include <list>

#include "framework/legacy_startup/initialisation_proxy.h"
#include "framework/pools/template_pool.h"

namespace sandfin {

template <class T>
class IObjectDestroyer {
 public:
  virtual ~IObjectDestroyer() = default;
  virtual void DestroyObject(Ref<T> instance) = 0;
};

/// Hands out and takes back the instances of a template pool, and lists the live ones. `InstanceT`
/// is a component on the pool's template that implements `IInstance`.
template <class InstanceT>
class InstanceManager : public Component,
                        public IObjectDestroyer<InstanceT>,
                        public InitialisationProxy::ITarget {
 public:
  using List = std::list<Ref<InstanceT>>;

  /// An instance's place in the list; none while it is free.
  using ListNode = std::optional<typename List::iterator>;

  class IInstance {
   public:
    virtual ~IInstance() = default;
    virtual ListNode& _pInstanceListNode() = 0;
    virtual void _pInstanceDestroyer(Ref<IObjectDestroyer<InstanceT>> destroyer) = 0;
    virtual void OnInstanceCreated() = 0;
    virtual void OnDisposeInstance() = 0;
  };

  static void Describe(Type<InstanceManager>& type) {
    type.Field("_initType", &InstanceManager::_initType)
        .Field("_templatePool", &InstanceManager::_templatePool);
  }

  /// For a `MANUAL` manager only.
  void Initialize() {
    if (_initType == EInitializeType::MANUAL) return InitializeInternal();
    Log::Error("{}Initialize: Unexpected init type: {}", LOG_TAG, _initType);
  }

  void SetTemplatePool(Ref<TemplatePool> pool) {
    if (std::exchange(_templatePool, pool) != pool && _isInitialized) SetUpPool();
  }

  /// None when the pool is exhausted.
  Ref<InstanceT> CreateInstance() {
    const Ref<SceneObject> object = _templatePool->AllocateFromPool();
    if (!object) return nullptr;
    const Ref<InstanceT> instance = object->template GetComponent<InstanceT>();
    // A pool that takes back its oldest instance hands out one that is still listed.
    Unlink(*instance);
    // New instances go to the end, so the list runs from the earliest hand-out to the latest. With
    // a, b and c live, a pool that hands out a again leaves b, c, a.
    instance->_pInstanceListNode() = _activeList.insert(_activeList.end(), instance);
    instance->_pInstanceDestroyer(this);
    OnInstanceCreated(instance);
    instance->OnInstanceCreated();
    return instance;
  }

  /// Does nothing for an instance that is not live.
  void DestroyInstance(Ref<InstanceT> instance) {
    if (!instance || !instance->_pInstanceListNode()) return;
    // Both hooks run while the instance is still listed and still has its destroyer; only then is
    // it unlinked and returned to the pool.
    instance->OnDisposeInstance();
    OnDisposeInstance(instance);
    Unlink(*instance);
    instance->_pInstanceDestroyer(nullptr);
    _templatePool->ReturnToPool(instance->Owner());
  }

  void DestroyAllInstances() {
    // Walks a copy, since each call erases from the list itself.
    for (const Ref<InstanceT>& instance : List(_activeList)) DestroyInstance(instance);
    // `DestroyInstance` skips references whose object is already gone, so their entries are
    // removed here.
    _activeList.remove(nullptr);
  }

  const List& _pInstances() const { return _activeList; }
  const List& _pInstanceList() const { return _activeList; }

  void DestroyObject(Ref<InstanceT> instance) override { DestroyInstance(instance); }

  InitialisationState _pInitialisationState() const override { return _initState; }
  void _pInitialisationState(InitialisationState state) override { _initState = state; }
  InitialisationState OnUpdateInitialising() override { return _initState; }

  void OnStartInitialising() override {
    if (_initType == EInitializeType::INIT_FACADE) {
      _initState = InitialisationState::INITIALISING;
      InitializeInternal();
    }
    // Reached for the other init types too, which do no work here, so that they do not stay at
    // `WAITING_TO_START`.
    _initState = InitialisationState::FINISHED;
  }

 protected:
  void OnCreate() override {
    if (_initType == EInitializeType::AWAKE) InitializeInternal();
  }

  void OnFirstFrame() override {
    if (_initType == EInitializeType::START) InitializeInternal();
  }

  virtual void OnInitializeManager() {}
  virtual void OnManagerInitialized() {}
  virtual void OnInstanceCreated(Ref<InstanceT>) {}
  virtual void OnDisposeInstance(Ref<InstanceT>) {}
  virtual void OnSetInstanceStateAllocated(Ref<InstanceT> it) { it->Owner().SetActive(true); }
  virtual void OnSetInstanceStateFree(Ref<InstanceT> it) { it->Owner().SetActive(false); }

 private:
  static constexpr std::string_view LOG_TAG = "[InstanceManager] ";

  void InitializeInternal() {
    // Runs before the pool is touched and while `_isInitialized` is still false, so a subclass can
    // call `SetTemplatePool` here: the pool is only stored, and the next line sets it up once.
    OnInitializeManager();
    SetUpPool();
    _isInitialized = true;
    OnManagerInitialized();
  }

  void SetUpPool() {
    _templatePool->_OnSetInstanceStateAllocated.Subscribe(this, [this](Ref<SceneObject> object) {
      OnSetInstanceStateAllocated(object->GetComponent<InstanceT>());
    });
    _templatePool->_OnSetInstanceStateFree.Subscribe(this, [this](Ref<SceneObject> object) {
      OnSetInstanceStateFree(object->GetComponent<InstanceT>());
    });
    _templatePool->Initialize();
  }

  void Unlink(IInstance& instance) {
    // Clears the place as it reads it, since the iterator is dead after the erase; a free instance
    // has none and passes through. Erasing from a `std::list` leaves the iterators held by the
    // other instances valid.
    if (const ListNode node = std::exchange(instance._pInstanceListNode(), std::nullopt)) {
      _activeList.erase(*node);
    }
  }

  EInitializeType _initType = EInitializeType::AWAKE;
  Ref<TemplatePool> _templatePool;
  bool _isInitialized = false;
  List _activeList;
  InitialisationState _initState = InitialisationState::WAITING_TO_START;
};

/// An instance manager `T` that exists once.
template <class T, class InstanceT>
class InstanceManagerOf : public InstanceManager<InstanceT> {
 public:
  static Ref<T> _pInstance() { return _instance; }

 protected:
  void OnCreate() override {
    // Returns before the base's `OnCreate`, so that a duplicate of type `AWAKE` does not set up
    // the pool.
    if (_instance) return Destroy(this->Owner());
    _instance = static_cast<T*>(this);
    InstanceManager<InstanceT>::OnCreate();
  }

  void OnDestroy() override {
    // A refused duplicate is destroyed too, and must not clear the reference to the real instance.
    if (_instance.Id() == this->InstanceId()) _instance = nullptr;
  }

 private:
  static inline Ref<T> _instance;
};

}  // namespace sandfin
