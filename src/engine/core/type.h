#pragma once

#include <deque>

#include "engine/core/date_time.h"
#include "engine/core/text.h"
#include "engine/core/type_info.h"

namespace sandfin {

/// How to read, write, copy and show a `T`: a number, text, vector, colour, date, enumeration,
/// `Ref`, asset pointer or described record, or a vector, deque, optional or map of those.
template <class T>
const ValueType& ValueTypeOf();

/// The description of `T`, made on first use from its static `Describe`, if it has one.
template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo& type = Type<T>::Build();
  return type;
}

/// Makes the classes known by name, so that content can use them.
template <class... Ts>
void RegisterTypes() {
  (TypeOf<Ts>(), ...);
}

namespace detail {

template <class T>
constexpr const char* TypeSignature() {
  return __PRETTY_FUNCTION__;
}

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;

template <template <class...> class Template, class... Args>
inline constexpr bool kIsA<Template<Args...>, Template> = true;

/// Content gives numbers as doubles and enumerations as texts; objects come as `Ref<Object>`.
template <class T>
T ConvertArgument(const std::any& argument) {
  if (const T* same = std::any_cast<T>(&argument)) return *same;
  if constexpr (std::is_arithmetic_v<T>) {
    if (const auto* number = std::any_cast<double>(&argument)) return static_cast<T>(*number);
  } else if constexpr (Enumeration<T>) {
    const auto* name = std::any_cast<std::string>(&argument);
    if (const auto member = name ? ParseEnum<T>(*name) : std::nullopt) return *member;
  } else if constexpr (kIsA<T, Ref>) {
    if (const auto* object = std::any_cast<Ref<Object>>(&argument)) {
      return object->As<std::remove_pointer_t<decltype(T().Get())>>();
    }
  }
  throw DataError("A handler was called without its " + TypeNameInSignature(TypeSignature<T>()));
}

}  // namespace detail

/// What a class's `static void Describe(Type<T>& type)` describes it with. The description serves
/// content, copying, saves, handlers bound by name, clips and the object browser. A class without
/// a `Describe` of its own has its base's description.
template <class T>
class Type {
 public:
  /// Takes over the fields and handlers of a described base class; call it first. `Component`
  /// needs no mention.
  template <class Parent>
  Type& Base() {
    _info.Inherit(TypeOf<Parent>(), [](void* record) -> void* {
      return static_cast<Parent*>(static_cast<T*>(record));
    });
    return *this;
  }

  template <class Value, class Owner>
  Type& Field(std::string name, Value Owner::* member) {
    _info._fields.push_back({std::move(name), &ValueTypeOf<Value>, [member](void* record) -> void* {
                               return &(static_cast<T*>(record)->*member);
                             }});
    return *this;
  }

  /// A reference that every scene must set, or its load fails.
  template <class Value, class Owner>
  Type& Required(std::string name, Value Owner::* member) {
    Field(std::move(name), member);
    _info._fields.back().isRequired = true;
    return *this;
  }

  /// The field that says which one a record is, as a region's number does among the regions of a
  /// save. Stored data must hold it, readable: a record without it is refused whole, so that a
  /// list leaves it out rather than keep it under the default, where look-ups would find it first.
  template <class Value, class Owner>
  Type& Identity(std::string name, Value Owner::* member) {
    Field(std::move(name), member);
    _info._fields.back().isIdentity = true;
    return *this;
  }

  template <class Result, class Owner, class... Arg>
    requires(sizeof...(Arg) <= 1)
  Type& Handler(std::string name, Result (Owner::*method)(Arg...)) {
    return AddHandler<Arg...>(std::move(name), method);
  }

  template <class Result, class Owner, class... Arg>
    requires(sizeof...(Arg) <= 1)
  Type& Handler(std::string name, Result (Owner::*method)(Arg...) const) {
    return AddHandler<Arg...>(std::move(name), method);
  }

  template <class Result, class... Arg>
    requires(sizeof...(Arg) <= 1)
  Type& Handler(std::string name, Result (*function)(Arg...)) {
    return AddHandler<Arg...>(std::move(name), [function](T&, Arg... arg) { function(arg...); });
  }

  /// Lets content give just this field's value in place of the whole record. Without a shorthand,
  /// a list gives a plain record's fields in order.
  Type& Shorthand(std::string field) {
    _info._shorthandField = std::move(field);
    return *this;
  }

  /// Replaces the reading of fields by name, for a record with a notation of its own.
  Type& ReadWith(void (*read)(T&, const Json&, Reader&)) {
    _info._customRead = [read](void* record, const Json& json, Reader& reader) {
      read(*static_cast<T*>(record), json, reader);
    };
    return *this;
  }

 private:
  friend const TypeInfo& TypeOf<T>();

  explicit Type(TypeInfo& info) : _info(info) {}

  static const TypeInfo& Build() {
    Type type(TypeInfo::Add(typeid(T), detail::TypeSignature<T>(), sizeof(T)));
    if constexpr (std::is_polymorphic_v<T>) {
      type._info._isInstance = [](const Object& o) { return !!dynamic_cast<const T*>(&o); };
    }
    if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
      type._info._create = []() -> std::shared_ptr<Object> { return std::make_shared<T>(); };
    }
    if constexpr (requires { typename T::DescribedRoot; }) {
      if constexpr (!std::same_as<T, typename T::DescribedRoot>) {
        type.template Base<typename T::DescribedRoot>();
      }
    }
    if constexpr (requires { &T::Describe; }) type.Apply(&T::Describe);
    return type._info;
  }

  void Apply(void (*describe)(Type&)) { describe(*this); }

  template <class Parent>
  void Apply(void (*)(Type<Parent>&)) {
    Base<Parent>();
  }

  template <class... Arg>
  Type& AddHandler(std::string name, auto method) {
    _info._handlers.push_back(
        {std::move(name), [method](Object& target, [[maybe_unused]] const std::any& argument) {
           std::invoke(method, dynamic_cast<T&>(target),
                       detail::ConvertArgument<std::remove_cvref_t<Arg>>(argument)...);
         }});
    return *this;
  }

  TypeInfo& _info;
};

namespace detail {

template <class List>
class ListTypeOf final : public ListType {
  const ValueType& Element() const override { return ValueTypeOf<typename List::value_type>(); }
  std::size_t Size(const void* list) const override { return Of(list).size(); }
  void Reset(void* list, std::size_t size) const override { Of(list) = List(size); }
  void* At(const void* list, std::size_t index) const override { return &Of(list)[index]; }
  void Remove(void* list, std::size_t index) const override {
    Of(list).erase(Of(list).begin() + static_cast<std::ptrdiff_t>(index));
  }
  static List& Of(const void* list) { return *static_cast<List*>(const_cast<void*>(list)); }
};

template <class T>
class OptionalTypeOf final : public OptionalType {
  const ValueType& Element() const override { return ValueTypeOf<T>(); }
  std::size_t Size(const void* value) const override { return Of(value) ? 1 : 0; }
  void Reset(void* value, std::size_t size) const override {
    Of(value) = size > 0 ? std::optional(T()) : std::nullopt;
  }
  void* At(const void* value, std::size_t) const override { return &*Of(value); }
  void Remove(void* value, std::size_t) const override { Of(value).reset(); }
  static auto& Of(const void* v) { return *static_cast<std::optional<T>*>(const_cast<void*>(v)); }
};

template <class Map>
class MapTypeOf final : public MapType {
  using Key = Map::key_type;

  const ValueType& Element() const override { return ValueTypeOf<typename Map::mapped_type>(); }
  void Clear(void* map) const override { static_cast<Map*>(map)->clear(); }

  void* Entry(void* map, const std::string& text) const override {
    const std::optional<Key> key = KeyOf(text);
    return key ? &(*static_cast<Map*>(map))[*key] : nullptr;
  }

  void Remove(void* map, const std::string& text) const override {
    if (const std::optional<Key> key = KeyOf(text)) static_cast<Map*>(map)->erase(*key);
  }

  static std::optional<Key> KeyOf(const std::string& text) {
    if constexpr (Enumeration<Key>) {
      return ParseEnum<Key>(text);
    } else if constexpr (std::integral<Key>) {
      return ParseNumber<Key>(text);
    } else {
      return text;
    }
  }

  std::vector<ValuePart> Parts(void* map) const override {
    std::vector<ValuePart> parts;
    for (auto& [key, value] : *static_cast<Map*>(map)) {
      parts.push_back({ToText(key), &Element(), &value});
    }
    return parts;
  }
};

template <class T>
class RefTypeOf final : public ReferenceType {
  const TypeInfo& TargetType() const override { return TypeOf<T>(); }
  Object* Target(const void* value) const override {
    return dynamic_cast<Object*>(static_cast<const Ref<T>*>(value)->Get());
  }
  void Read(void* value, const Json& json, Reader& reader) const override {
    *static_cast<Ref<T>*>(value) = dynamic_cast<T*>(ReadObject(json, reader));
  }
  void Copy(void* to, const void* from, const CopyMap& copies) const override {
    const auto& original = *static_cast<const Ref<T>*>(from);
    const auto copy = copies.find(original.Id());
    *static_cast<Ref<T>*>(to) = copy == copies.end() ? original : dynamic_cast<T*>(copy->second);
  }
};

template <class T>
class AssetTypeOf final : public ReferenceType {
  using Pointer = std::shared_ptr<T>;

  const TypeInfo& TargetType() const override { return TypeOf<T>(); }
  Object* Target(const void* value) const override {
    return static_cast<const Pointer*>(value)->get();
  }
  void Read(void* value, const Json& json, Reader& reader) const override {
    *static_cast<Pointer*>(value) = std::dynamic_pointer_cast<T>(ReadAsset(json, reader));
  }
  void Copy(void* to, const void* from, const CopyMap&) const override {
    *static_cast<Pointer*>(to) = *static_cast<const Pointer*>(from);
  }
};

template <class T, class... Options>
concept OneOf = (std::same_as<T, Options> || ...);

template <class Implementation>
const ValueType& Only() {
  static const Implementation type{};
  return type;
}

}  // namespace detail

template <class T>
const ValueType& ValueTypeOf() {
  using namespace detail;
  if constexpr (std::is_arithmetic_v<T> || OneOf<T, std::string, Vec2, Vec3, Vec4, Vec2Int, Vec3Int,
                                                 Quat, Color, Rect, DateTime>) {
    return PlainType<T>();
  } else if constexpr (Enumeration<T>) {
    static_assert(sizeof(T) == sizeof(int), "A described enumeration is based on int.");
    static const auto type =
        MakeEnumType(TypeNameInSignature(TypeSignature<T>()), EnumMembers<T>());
    return *type;
  } else if constexpr (kIsA<T, Ref>) {
    return Only<RefTypeOf<std::remove_pointer_t<decltype(T().Get())>>>();
  } else if constexpr (kIsA<T, std::shared_ptr>) {
    return Only<AssetTypeOf<typename T::element_type>>();
  } else if constexpr (kIsA<T, std::vector> || kIsA<T, std::deque>) {
    return Only<ListTypeOf<T>>();
  } else if constexpr (kIsA<T, std::optional>) {
    return Only<OptionalTypeOf<typename T::value_type>>();
  } else if constexpr (requires { typename T::mapped_type; }) {
    return Only<MapTypeOf<T>>();
  } else {
    static_assert(requires { &T::Describe; }, "A record needs a static Describe.");
    return TypeOf<T>();
  }
}

}  // namespace sandfin
