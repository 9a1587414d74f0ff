#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace sandfin {

class Object;
class TypeInfo;

/// Names one object for the whole run; never reused. Zero names none.
using ObjectId = std::uint32_t;

/// Thrown when a `Ref` is followed while it is none.
class MissingReference : public std::logic_error {
 public:
  using logic_error::logic_error;
};

namespace detail {

struct ObjectSlot {
  ObjectId id;
  Object* object;
};

/// One slot for each live object. Slot 0 matches no id, so an empty handle needs no extra test.
extern constinit ObjectSlot* objectSlots;

struct ObjectHandle {
  std::uint32_t slot = 0;
  ObjectId id = 0;

  bool IsAlive() const { return objectSlots[slot].id == id; }
};

[[noreturn]] void ThrowMissingReference(const char* follower);

}  // namespace detail

/// Marks that only the debug tools look at.
enum class HideFlags { None = 0, NotEditable = 8, HideAndDontSave = 61 };

/// Anything with an identity that others can refer to by `Ref`: scene objects, components, assets,
/// and plain classes that want to own event subscriptions or tasks. Main thread only.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId InstanceId() const { return _handle.id; }
  detail::ObjectHandle Handle() const { return _handle; }

  /// False once destroyed. Only a running task that pins the object's memory can see that.
  bool IsAlive() const { return _handle.IsAlive(); }

  virtual const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  /// The description of the object's exact class.
  const TypeInfo& GetType() const;

  /// The name followed by the class, as in "Shark (Player)".
  std::string ToString() const;

  /// Bytes that the object holds, with its pixels, vertices or samples.
  virtual std::size_t MemorySize() const;

  /// Called after content, a copy or a clip has written described fields directly.
  virtual void OnFieldsChanged() {}

  /// Ends every routine that runs on this object.
  void StopRoutines() { ++_routineEpoch; }
  std::uint32_t RoutineEpoch() const { return _routineEpoch; }
  virtual bool CanStartRoutines() const { return IsAlive(); }

  HideFlags hideFlags = HideFlags::None;

 protected:
  /// Makes every `Ref` to this object read as none, ahead of its memory being freed.
  void Retire();

 private:
  detail::ObjectHandle _handle;
  std::uint32_t _routineEpoch = 0;
  std::string _name;
};

/// A weak handle to an object, or to an interface that an object implements. It reads as none once
/// the object is destroyed, and throws `MissingReference` when followed while none.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U* target) : _target(target) {
    if (const auto* object = dynamic_cast<const Object*>(target)) _handle = object->Handle();
  }

  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U& target) : Ref(&target) {}

  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : _target(other.Get()), _handle(other._handle) {}

  /// The object, or null. Use the pointer at once; never store it.
  T* Get() const { return _handle.IsAlive() ? _target : nullptr; }

  T* operator->() const {
    if (!_handle.IsAlive()) detail::ThrowMissingReference(__PRETTY_FUNCTION__);
    return _target;
  }

  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return _handle.IsAlive(); }

  /// The id of the object that this was set to, also after its destruction.
  ObjectId Id() const { return _handle.id; }

  /// The same object as another class or interface; none when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  /// Handles are equal when they lead to the same object, or are both none.
  friend bool operator==(const Ref& a, const Ref& b) { return a.LiveId() == b.LiveId(); }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return LiveId() == other.LiveId();
  }

 private:
  template <class>
  friend class Ref;

  ObjectId LiveId() const { return _handle.IsAlive() ? _handle.id : 0; }

  T* _target = nullptr;
  detail::ObjectHandle _handle;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Every live object, inactive ones, templates and assets included, oldest first.
std::vector<Ref<Object>> AllObjects();

}  // namespace sandfin
