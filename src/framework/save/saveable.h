#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/type.h"

namespace sandfin {

/// The fields that a saveable keeps in its slot. A field is of any type that `ValueTypeOf` knows;
/// an empty `std::optional` is an absent value, which is not saved.
class SaveFields {
 public:
  struct Field {
    std::string property;  ///< Its name in the document: an owner, a dot and the key.
    const ValueType& type;
    const void* value;

    /// Reads a stored value over the field's own, which keeps whatever the stored one lacks. Throws
    /// and leaves the field as it was when the reader refuses the value as a whole.
    std::function<void(const Json&, Reader&)> replace;
  };

  explicit SaveFields(std::string id) : _id(std::move(id)) {}

  template <class T>
  SaveFields& Add(std::string_view key, T& field) {
    return AddAs(_id, key, field);
  }

  /// A static field belongs to the class that declares it, whatever the saveable's id.
  template <class Declarer, class T>
  SaveFields& AddStatic(std::string_view key, T& field) {
    return AddAs(TypeOf<Declarer>().FullName(), key, field);
  }

  const std::vector<Field>& All() const { return _fields; }

 private:
  template <class T>
  SaveFields& AddAs(std::string_view owner, std::string_view key, T& field) {
    const auto replace = [&field](const Json& json, Reader& reader) {
      T value = field;
      ValueTypeOf<T>().Read(&value, json, reader);
      field = std::move(value);
    };
    _fields.push_back({Format("{}.{}", owner, key), ValueTypeOf<T>(), &field, replace});
    return *this;
  }

  std::string _id;
  std::vector<Field> _fields;
};

/// Implemented by an `Object` that keeps fields in a save slot.
class ISaveable {
 public:
  virtual ~ISaveable() = default;

  /// Saveables with the same id share their saved values.
  virtual std::string Id() const = 0;
  virtual void ListSaveFields(SaveFields& fields) = 0;
};

}  // namespace sandfin
