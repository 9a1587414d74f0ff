#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/reader.h"

namespace sandfin {

class ValueType;

/// Originals, by id, and the copies that references to them should lead to instead.
using CopyMap = std::unordered_map<ObjectId, Object*>;

/// A field of a record or an element of a collection. Valid until that is changed.
struct ValuePart {
  std::string name;
  const ValueType* type;
  void* value;
};

/// Knows how to read, write, copy and show the values of one C++ type. See `ValueTypeOf`.
class ValueType {
 public:
  virtual ~ValueType() = default;

  virtual std::string Name() const = 0;
  virtual void Read(void* value, const Json& json, Reader& reader) const = 0;
  virtual Json Write(const void* value) const;

  /// Copies a value, leading the references in it to the copies of what they referred to.
  virtual void Copy(void* to, const void* from, const CopyMap& copies) const = 0;
  virtual std::string Text(const void*) const { return Name(); }

  virtual bool IsList() const { return false; }
  virtual std::vector<ValuePart> Parts(void*) const { return {}; }

  /// The numbers of a float, a vector or a colour, which clips can blend.
  virtual std::span<float> Floats(void*) const { return {}; }

  /// The object that a `Ref` or an asset pointer leads to.
  virtual Object* Target(const void*) const { return nullptr; }
};

namespace detail {

/// Numbers, texts, vectors, colours and dates; value_type.cpp lists them.
template <class T>
const ValueType& PlainType();

std::unique_ptr<ValueType> MakeEnumType(std::string name, std::span<const EnumMember> members);

class ListType : public ValueType {
 public:
  std::string Name() const override { return "List<" + Element().Name() + ">"; }
  void Read(void* value, const Json& json, Reader& reader) const override;
  Json Write(const void* value) const override;
  void Copy(void* to, const void* from, const CopyMap& copies) const override;
  bool IsList() const override { return true; }
  std::vector<ValuePart> Parts(void* value) const override;
  virtual const ValueType& Element() const = 0;

 protected:
  virtual std::size_t Size(const void* list) const = 0;
  virtual void Reset(void* list, std::size_t size) const = 0;
  virtual void* At(const void* list, std::size_t index) const = 0;
  virtual void Remove(void* list, std::size_t index) const = 0;
};

/// A list of at most one element, which is written as that element or as null.
class OptionalType : public ListType {
 public:
  std::string Name() const override { return Element().Name() + "?"; }
  void Read(void* value, const Json& json, Reader& reader) const override;
  Json Write(const void* value) const override;
  std::string Text(const void* value) const override;
  bool IsList() const override { return false; }
  std::vector<ValuePart> Parts(void* value) const override;
  Object* Target(const void* value) const override;
};

class MapType : public ValueType {
 public:
  std::string Name() const override { return "Map<" + Element().Name() + ">"; }
  void Read(void* value, const Json& json, Reader& reader) const override;
  Json Write(const void* value) const override;
  void Copy(void* to, const void* from, const CopyMap& copies) const override;

 protected:
  virtual const ValueType& Element() const = 0;
  virtual void Clear(void* map) const = 0;

  /// The entry for a key, added if need be; null when the text is no key of this map's type.
  virtual void* Entry(void* map, const std::string& key) const = 0;
  virtual void Remove(void* map, const std::string& key) const = 0;
};

/// A `Ref` or an asset pointer.
class ReferenceType : public ValueType {
 public:
  std::string Name() const override;
  std::string Text(const void* value) const override;

 protected:
  virtual const TypeInfo& TargetType() const = 0;
  Object* ReadObject(const Json& json, Reader& reader) const;
  std::shared_ptr<Object> ReadAsset(const Json& json, Reader& reader) const;
};

}  // namespace detail
}  // namespace sandfin
