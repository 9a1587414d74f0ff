#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <optional>

namespace sandfin {

enum class EObjectPoolGrowType { NO_GROW, GROW_BY_ONE, GROW_BY_ORIG, GROW_DOUBLE };

/// Hands out values made ahead of time, in the order they were freed. `T` is a handle such as a
/// `std::shared_ptr`, whose default value stands for none.
template <class T>
class ObjectPool {
 public:
  using DInternalAlloc = std::function<T()>;
  using DInternalFree = std::function<void(const T&)>;

  ObjectPool(int size, EObjectPoolGrowType growType, DInternalAlloc internalAllocFn,
             DInternalFree internalFreeFn = {})
      : _origSize(size),
        _growType(growType),
        _internalAlloc(std::move(internalAllocFn)),
        _internalFree(std::move(internalFreeFn)) {
    Size(size);
  }

  ObjectPool(int size, DInternalAlloc internalAllocFn, DInternalFree internalFreeFn = {})
      : ObjectPool(size, EObjectPoolGrowType::NO_GROW, std::move(internalAllocFn),
                   std::move(internalFreeFn)) {}

  virtual ~ObjectPool() = default;

  /// None when nothing is free and the pool cannot grow.
  T Allocate() {
    if (_freeList.empty()) Size(Size() + Growth());
    if (_freeList.empty()) return T();
    _activeList.splice(_activeList.end(), _freeList, _freeList.begin());
    return _activeList.back();
  }

  /// Ignores a value that is not in use.
  void Free(const T& value) {
    if (value == T()) return;
    if (const std::optional<ListNode> node = GetActiveListNode(value)) {
      _freeList.splice(_freeList.end(), _activeList, *node);
    }
  }

  void FreeOldest(int count = 1) {
    const auto end = std::next(_activeList.begin(), std::clamp(count, 0, ActiveCount()));
    _freeList.splice(_freeList.end(), _activeList, _activeList.begin(), end);
  }

  void FreeAll() { _freeList.splice(_freeList.end(), _activeList); }

  int Size() const { return FreeCount() + ActiveCount(); }

  /// Shrinking discards free values first, then those handed out last.
  void Size(int size) {
    while (Size() < size) {
      _freeList.splice(_freeList.end(), InitListNode(_internalAlloc ? _internalAlloc() : T()));
    }
    while (Size() > std::max(size, 0)) {
      std::list<T>& list = _freeList.empty() ? _activeList : _freeList;
      const T discarded = std::move(list.back());
      list.pop_back();
      if (_internalFree) _internalFree(discarded);
    }
  }

  /// Oldest first.
  const std::list<T>& ActiveList() const { return _activeList; }
  int FreeCount() const { return static_cast<int>(_freeList.size()); }
  int ActiveCount() const { return static_cast<int>(_activeList.size()); }

 protected:
  /// A value's place, which stays valid while it moves between the free and the active list.
  using ListNode = std::list<T>::const_iterator;

  /// A new node, as a list of that one value. The constructor cannot reach an override, so a
  /// subclass with one starts empty and then sets its size.
  virtual std::list<T> InitListNode(T value) { return {std::move(value)}; }

  /// None for a value that is not in use. A subclass whose values know their node need not search.
  virtual std::optional<ListNode> GetActiveListNode(const T& value) const {
    const ListNode node = std::ranges::find(_activeList, value);
    return node == _activeList.end() ? std::nullopt : std::optional(node);
  }

 private:
  int Growth() const {
    switch (_growType) {
      case EObjectPoolGrowType::GROW_BY_ONE: return 1;
      case EObjectPoolGrowType::GROW_BY_ORIG: return _origSize;
      case EObjectPoolGrowType::GROW_DOUBLE: return Size();
      default: return 0;
    }
  }

  int _origSize;
  EObjectPoolGrowType _growType;
  std::list<T> _freeList;
  std::list<T> _activeList;
  DInternalAlloc _internalAlloc;
  DInternalFree _internalFree;
};

}  // namespace sandfin
