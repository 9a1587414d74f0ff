#pragma once

#include <optional>

#include "engine/core/type.h"

namespace sandfin::AssemblyExtensions {

/// The program is one module, and none of its types can fail to load.
inline std::vector<const TypeInfo*> GetTypesSafe() { return AllTypes(); }

}  // namespace sandfin::AssemblyExtensions

// Lists seen through their description, for code that does not know their C++ type. Any other
// value counts as having no elements.
namespace sandfin::Extensions {

inline bool IsArrayOrList(const ValueType& type) { return type.IsList(); }

inline int GetArrayOrListSize(const ValueType& type, void* target) {
  return type.IsList() ? static_cast<int>(type.Parts(target).size()) : 0;
}

/// Throws for an index outside a list.
inline std::optional<ValuePart> GetArrayOrListElement(const ValueType& type, void* target,
                                                      int index) {
  return type.IsList() ? std::optional(type.Parts(target).at(index)) : std::nullopt;
}

inline const ValueType* GetArrayOrListElementType(const ValueType& type) {
  return type.IsList() ? &dynamic_cast<const detail::ListType&>(type).Element() : nullptr;
}

inline bool IsArrayOrList(const ValuePart& target) { return IsArrayOrList(*target.type); }

inline int GetArrayOrListSize(const ValuePart& target) {
  return GetArrayOrListSize(*target.type, target.value);
}

inline std::optional<ValuePart> GetArrayOrListElement(const ValuePart& target, int index) {
  return GetArrayOrListElement(*target.type, target.value, index);
}

}  // namespace sandfin::Extensions
