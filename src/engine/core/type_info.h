#pragma once

#include <any>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/value_type.h"

namespace sandfin {

template <class T>
class Type;

struct FieldInfo {
  std::string name;
  const ValueType& (*type)();
  std::function<void*(void* record)> locate;
  bool isRequired = false;  ///< A reference that content must set.
  bool isIdentity = false;  ///< Says which one of a list the record is; see `Type::Identity`.
};

/// An operation that content can call by name, with at most one argument.
struct HandlerInfo {
  std::string name;
  std::function<void(Object& target, const std::any& argument)> call;
};

/// The description of a class or record. A class fills it in through `Type<T>`.
class TypeInfo final : public ValueType {
 public:
  /// Without namespaces or enclosing classes.
  std::string Name() const override { return _name; }

  /// With them, as in "UI.ScreenLoader"; the project's own namespace is left out.
  const std::string& FullName() const { return _fullName; }
  std::size_t Size() const { return _size; }

  /// The fields of the base come first.
  const std::vector<FieldInfo>& Fields() const { return _fields; }
  const FieldInfo* FindField(std::string_view name) const;
  const HandlerInfo* FindHandler(std::string_view name) const;

  /// Whether the object is of this class, a subclass of it, or implements this interface.
  bool IsInstance(const Object& object) const { return _isInstance && _isInstance(object); }

  /// A new object of this class; null for an abstract class or a plain record.
  std::shared_ptr<Object> Create() const { return _create ? _create() : nullptr; }

  void ReadField(void* record, const std::string& name, const Json& json, Reader& reader) const;

  /// Fails for a required reference that is none.
  void CheckRequired(void* record, Reader& reader) const;

  void Read(void* record, const Json& json, Reader& reader) const override;
  Json Write(const void* record) const override;
  void Copy(void* to, const void* from, const CopyMap& copies) const override;
  std::vector<ValuePart> Parts(void* record) const override;

 private:
  template <class>
  friend class Type;

  static TypeInfo& Add(const std::type_info& id, const char* signature, std::size_t size);
  void Inherit(const TypeInfo& base, void* (*toBase)(void*));
  void ReadTuple(void* record, const Json& json, Reader& reader) const;
  void ReadIdentity(void* record, const Json& json, Reader& reader) const;

  std::string _name;
  std::string _fullName;
  std::size_t _size = 0;
  std::vector<FieldInfo> _fields;
  std::vector<HandlerInfo> _handlers;
  bool (*_isInstance)(const Object&) = nullptr;
  std::shared_ptr<Object> (*_create)() = nullptr;
  std::string _shorthandField;
  std::function<void(void*, const Json&, Reader&)> _customRead;
};

/// The registered type of this full name, else the first of this short name, else null.
const TypeInfo* FindType(std::string_view name);
const TypeInfo* FindType(const std::type_info& id);

/// Every type that has been registered or described so far, in that order.
std::vector<const TypeInfo*> AllTypes();

/// The address that an object's `TypeInfo` takes as its record.
inline void* RecordOf(Object& object) { return dynamic_cast<void*>(&object); }

/// Calls the object's handler of this name; false when it has none.
bool CallHandler(Object& target, std::string_view name, const std::any& argument = {});

namespace detail {

/// The full name of `T` in the signature of a template whose one parameter is `T`.
std::string TypeNameInSignature(std::string_view signature);

}  // namespace detail
}  // namespace sandfin
