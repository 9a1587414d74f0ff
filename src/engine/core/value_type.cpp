/*
 * Converts values between C++ memory and JSON through untyped pointers, with a descriptor for each
 * type. Plain types go to overloads of ReadPlain and WritePlain, and enums are handled as an int.
 * Lists, optionals and maps are written against hooks that subclasses supply, and pass their
 * elements on to the element's descriptor. A strict reader refuses some forms that stored data may
 * use, such as null for an empty list or a number for an enum. Bad input is reported through the
 * reader, and the code after such a call relies on it not returning.
 */
#include "engine/core/value_type.h"

#include <cstring>
#include <ranges>

#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "engine/core/text.h"

namespace sandfin {

// The default for types that have no stored form; a type that can be stored overrides it.
Json ValueType::Write(const void*) const { throw DataError(Name() + " cannot be stored"); }

namespace detail {
namespace {

template <class T>
concept FloatTuple = std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4> ||
                     std::same_as<T, Quat> || std::same_as<T, Color> || std::same_as<T, Rect>;

template <class T>
concept IntTuple = std::same_as<T, Vec2Int> || std::same_as<T, Vec3Int>;

template <class T>
  requires FloatTuple<T> || IntTuple<T>
auto NumbersOf(T& value) {
  using Number = std::conditional_t<FloatTuple<T>, float, int>;
  // The span points into the value, so writing to it changes the value. The count comes from the
  // size, which requires a type made of nothing but these numbers: 12 bytes of float give 3.
  return std::span(reinterpret_cast<Number*>(&value), sizeof(T) / sizeof(Number));
}

void ReadPlain(bool& value, const Json& json, Reader& reader) {
  if (!json.is_boolean()) reader.FailExpecting("true or false", json);
  value = json.get<bool>();
}

// Also matches bool, but the overload above is no template and wins for it.
template <std::integral T>
void ReadPlain(T& value, const Json& json, Reader& reader) {
  // Unsigned numbers are fetched as such, because those above the signed 64-bit maximum would
  // change their value otherwise. 3000000000 fits a uint32 but not an int, -1 fits an int but not
  // a uint32, and 1.0 is refused as no integer.
  const bool fits = json.is_number_unsigned()
                        ? std::in_range<T>(json.get<std::uint64_t>())
                        : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
  if (!fits) reader.FailExpecting("a whole number in range", json);
  value = json.get<T>();
}

template <std::floating_point T>
void ReadPlain(T& value, const Json& json, Reader& reader) {
  // Compared as a double, before narrowing: 1e39 is a valid double but exceeds the largest float,
  // about 3.4e38. Whole numbers are accepted too.
  if (!json.is_number() || std::abs(json.get<double>()) > std::numeric_limits<T>::max()) {
    reader.FailExpecting("a number", json);
  }
  value = json.get<T>();
}

void ReadPlain(std::string& value, const Json& json, Reader& reader) {
  // Stored data may hold null for an empty text; in content it is a failure.
  if (json.is_null() && !reader.IsStrict()) return value.clear();
  if (!json.is_string()) reader.FailExpecting("a text", json);
  value = json.get<std::string>();
}

void ReadPlain(DateTime& value, const Json& json, Reader& reader) {
  const auto date = json.is_string() ? DateTime::ParseIso(json.get<std::string>()) : std::nullopt;
  if (!date) reader.FailExpecting("a date", json);
  value = *date;
}

/// All or none of them.
template <class Number>
void ReadNumbers(std::span<Number> numbers, const Json& json, Reader& reader) {
  if (!json.is_array() || json.size() != numbers.size()) {
    reader.FailExpecting(Format("a list of {} numbers", numbers.size()), json);
  }
  // Read into a list of its own first, so a bad number halfway leaves the target untouched.
  std::vector<Number> read(numbers.size());
  for (std::size_t i = 0; i < numbers.size(); ++i) ReadPlain(read[i], json[i], reader);
  std::ranges::copy(read, numbers.begin());
}

/// One number stands for all the parts.
template <glm::length_t N, class Number>
void ReadPlain(glm::vec<N, Number>& value, const Json& json, Reader& reader) {
  // For a Vec3, 2 gives (2, 2, 2). The number is read as the vector's own number type, so 1.5 is
  // refused for a Vec2Int.
  if (!json.is_number()) return ReadNumbers(NumbersOf(value), json, reader);
  Number number{};
  ReadPlain(number, json, reader);
  std::ranges::fill(NumbersOf(value), number);
}

void ReadPlain(Rect& value, const Json& json, Reader& reader) {
  ReadNumbers(NumbersOf(value), json, reader);
}

/// Three Euler angles, or x, y, z and w.
void ReadPlain(Quat& value, const Json& json, Reader& reader) {
  // Only the count is tested here. Anything that is not a list is refused by ReadNumbers,
  // whichever of the two calls it reaches.
  if (json.size() == 4) return ReadNumbers(NumbersOf(value), json, reader);
  Vec3 degrees;
  ReadNumbers(NumbersOf(degrees), json, reader);
  value = FromEuler(degrees);
}

void ReadPlain(Color& value, const Json& json, Reader& reader) {
  if (json.is_array()) return ReadNumbers(NumbersOf(value), json, reader);
  const auto color = json.is_string() ? Color::Parse(json.get<std::string>()) : std::nullopt;
  if (!color) reader.FailExpecting("a colour such as \"#2EC4C9\"", json);
  value = *color;
}

Json WritePlain(const auto& value) { return value; }

/// By way of its shortest text, so that 0.1 is not stored as 0.10000000149.
Json WritePlain(float value) { return ParseNumber<double>(ToText(value)).value_or(0); }

Json WritePlain(const DateTime& value) { return value.ToIso(); }

template <class T>
  requires FloatTuple<T> || IntTuple<T>
Json WritePlain(const T& value) {
  // NumbersOf accepts only a non-const value, hence the copy. Each float then passes through the
  // overload for float above, so 0.1 keeps its short form inside a vector too.
  T copy = value;
  Json list = Json::array();
  for (const auto number : NumbersOf(copy)) list.push_back(WritePlain(number));
  return list;
}

template <class T>
class PlainTypeOf final : public ValueType {
 public:
  explicit PlainTypeOf(const char* name) : _name(name) {}

  std::string Name() const override { return _name; }
  void Read(void* value, const Json& json, Reader& reader) const override {
    ReadPlain(*static_cast<T*>(value), json, reader);
  }
  Json Write(const void* value) const override { return WritePlain(*static_cast<const T*>(value)); }
  // Plain values hold no references, so the map of copies is not needed.
  void Copy(void* to, const void* from, const CopyMap&) const override {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
  }
  std::string Text(const void* value) const override {
    return ToText(*static_cast<const T*>(value));
  }
  // Types without float parts, double and int among them, give an empty span.
  std::span<float> Floats(void* value) const override {
    if constexpr (std::same_as<T, float>) return {static_cast<float*>(value), 1};
    if constexpr (FloatTuple<T>) return NumbersOf(*static_cast<T*>(value));
    return {};
  }

 private:
  // Not copied, so the text must outlive the descriptor; the literals passed by the macro below
  // do.
  const char* _name;
};

// Handles any enum through the bytes of an int, so the enum must be as large as an int. The
// members are a view, and the array behind them must outlive this object.
class EnumType final : public ValueType {
 public:
  EnumType(std::string name, std::span<const EnumMember> members)
      : _name(std::move(name)), _members(members) {}

  std::string Name() const override { return _name; }

  void Read(void* value, const Json& json, Reader& reader) const override {
    int number = 0;
    // Write stores the number, so stored data may hold one. Content must use a member's name,
    // which stored data may use as well.
    if (json.is_number() && !reader.IsStrict()) {
      ReadPlain(number, json, reader);
    } else {
      number = ValueNamed(json, reader);
    }
    std::memcpy(value, &number, sizeof number);
  }

  Json Write(const void* value) const override { return Number(value); }
  void Copy(void* to, const void* from, const CopyMap&) const override {
    std::memcpy(to, from, sizeof(int));
  }
  std::string Text(const void* value) const override { return EnumName(_members, Number(value)); }

 private:
  static int Number(const void* value) {
    int number = 0;
    std::memcpy(&number, value, sizeof number);
    return number;
  }

  int ValueNamed(const Json& json, const Reader& reader) const {
    if (json.is_string()) {
      if (const auto number = EnumValue(_members, json.get<std::string>())) return *number;
    }
    // The names are gathered only once the lookup has failed, to tell the reader of the message
    // what would have been accepted.
    std::vector<std::string> names;
    for (const EnumMember& member : _members) names.push_back(member.name);
    reader.FailExpecting("one of " + Join(names, ", "), json);
  }

  std::string _name;
  std::span<const EnumMember> _members;
};

}  // namespace

// The descriptor is built at the first call, so it does not depend on the order in which other
// statics are initialised, and each type has a single one. A new plain type needs a line below and
// fitting ReadPlain, WritePlain and ToText overloads.
#define SANDFIN_PLAIN_TYPE(Type, name)         \
  template <>                                  \
  const ValueType& PlainType<Type>() {         \
    static const PlainTypeOf<Type> type(name); \
    return type;                               \
  }

SANDFIN_PLAIN_TYPE(bool, "bool")
SANDFIN_PLAIN_TYPE(int, "int")
SANDFIN_PLAIN_TYPE(std::uint32_t, "uint")
SANDFIN_PLAIN_TYPE(std::int64_t, "long")
SANDFIN_PLAIN_TYPE(float, "float")
SANDFIN_PLAIN_TYPE(double, "double")
SANDFIN_PLAIN_TYPE(std::string, "string")
SANDFIN_PLAIN_TYPE(Vec2, "Vec2")
SANDFIN_PLAIN_TYPE(Vec3, "Vec3")
SANDFIN_PLAIN_TYPE(Vec4, "Vec4")
SANDFIN_PLAIN_TYPE(Vec2Int, "Vec2Int")
SANDFIN_PLAIN_TYPE(Vec3Int, "Vec3Int")
SANDFIN_PLAIN_TYPE(Quat, "Quat")
SANDFIN_PLAIN_TYPE(Color, "Color")
SANDFIN_PLAIN_TYPE(Rect, "Rect")
SANDFIN_PLAIN_TYPE(DateTime, "DateTime")

std::unique_ptr<ValueType> MakeEnumType(std::string name, std::span<const EnumMember> members) {
  return std::make_unique<EnumType>(std::move(name), members);
}

void ListType::Read(void* value, const Json& json, Reader& reader) const {
  if (json.is_null() && !reader.IsStrict()) return Reset(value, 0);
  if (!json.is_array()) reader.FailExpecting("a list", json);
  // Sized up front, so that each index of the JSON list has its slot while the elements are read.
  Reset(value, json.size());
  std::vector<std::size_t> unread;
  for (std::size_t i = 0; i < json.size(); ++i) {
    if (!reader.ReadPart(std::to_string(i), [&] { Element().Read(At(value, i), json[i], reader); }))
      unread.push_back(i);
  }
  // Removed after the loop, since removing during it would put At(value, i) out of step with
  // json[i]. From the back, because each removal shifts what follows: if 1 and 3 failed out of
  // four, taking out 1 first would move the other to 2.
  for (const std::size_t i : unread | std::views::reverse) Remove(value, i);
}

Json ListType::Write(const void* value) const {
  Json list = Json::array();
  for (std::size_t i = 0; i < Size(value); ++i) list.push_back(Element().Write(At(value, i)));
  return list;
}

void ListType::Copy(void* to, const void* from, const CopyMap& copies) const {
  // Gives the target its slots first; each element then copies itself into its own, redirecting
  // references through the map. OptionalType inherits this with a size of 0 or 1.
  Reset(to, Size(from));
  for (std::size_t i = 0; i < Size(from); ++i) Element().Copy(At(to, i), At(from, i), copies);
}

std::vector<ValuePart> ListType::Parts(void* value) const {
  std::vector<ValuePart> parts;
  for (std::size_t i = 0; i < Size(value); ++i) {
    parts.push_back({std::to_string(i), &Element(), At(value, i)});
  }
  return parts;
}

void OptionalType::Read(void* value, const Json& json, Reader& reader) const {
  if (json.is_null()) return Reset(value, 0);
  // Stored data fills a value that is there, as it fills a record.
  const bool isFilled = Size(value) > 0 && !reader.IsStrict();
  // The element needs a slot to be read into. Content gets a new one even when a value is there.
  if (!isFilled) Reset(value, 1);
  try {
    Element().Read(At(value, 0), json, reader);
  } catch (const DataError&) {
    // Takes back the slot made above, so that a half-read value does not pass for a present one.
    // The failure still travels on to the caller.
    if (!isFilled) Reset(value, 0);
    throw;
  }
}

Json OptionalType::Write(const void* value) const {
  return Size(value) > 0 ? Element().Write(At(value, 0)) : Json();
}

std::string OptionalType::Text(const void* value) const {
  return Size(value) > 0 ? Element().Text(At(value, 0)) : "null";
}

std::vector<ValuePart> OptionalType::Parts(void* value) const {
  // Shows the parts of the element itself, without a level named "0" in between as a list would
  // have.
  return Size(value) > 0 ? Element().Parts(At(value, 0)) : std::vector<ValuePart>();
}

Object* OptionalType::Target(const void* value) const {
  // An empty optional has no target, which is what TypeInfo::CheckRequired reports for a required
  // field.
  return Size(value) > 0 ? Element().Target(At(value, 0)) : nullptr;
}

void MapType::Read(void* value, const Json& json, Reader& reader) const {
  // Content adds to what its template holds; stored data is the whole map.
  if (!json.is_object() && (reader.IsStrict() || !json.is_null())) {
    reader.FailExpecting("an object", json);
  }
  // Comes after the check of the form, so input of the wrong kind leaves the map as it was.
  if (!reader.IsStrict()) Clear(value);
  if (json.is_null()) return;
  for (const auto& [key, element] : json.items()) {
    const bool isRead = reader.ReadPart(key, [&] {
      void* entry = Entry(value, key);
      if (!entry) reader.Fail("is no valid key here");
      Element().Read(entry, element, reader);
    });
    // Entry may have added the key before its element failed. This also runs for keys that Entry
    // refused, so Remove has to cope with those.
    if (!isRead) Remove(value, key);
  }
}

Json MapType::Write(const void* value) const {
  Json object = Json::object();
  // The entries come from Parts, whose default is empty, so a map class must override it to be
  // stored or copied.
  for (const ValuePart& part : Parts(const_cast<void*>(value))) {
    object[part.name] = Element().Write(part.value);
  }
  return object;
}

void MapType::Copy(void* to, const void* from, const CopyMap& copies) const {
  // The two must be different maps, because the source is listed only after the target has been
  // cleared.
  Clear(to);
  for (const ValuePart& part : Parts(const_cast<void*>(from))) {
    Element().Copy(Entry(to, part.name), part.value, copies);
  }
}

std::string ReferenceType::Name() const { return TargetType().Name(); }

std::string ReferenceType::Text(const void* value) const { return ToText(Target(value)); }

Object* ReferenceType::ReadObject(const Json& json, Reader& reader) const {
  // Null is accepted from either kind of reader; whether a field may stay empty is left to
  // CheckRequired.
  if (json.is_null()) return nullptr;
  if (!json.is_string()) reader.FailExpecting("the address of a " + Name(), json);
  return reader.FindObject(json.get<std::string>(), TargetType()).Get();
}

std::shared_ptr<Object> ReferenceType::ReadAsset(const Json& json, Reader& reader) const {
  // The form of the JSON is not checked here but left to the reader, which also gets the type that
  // is wanted.
  return json.is_null() ? nullptr : reader.ReadAsset(json, TargetType());
}

}  // namespace detail
}  // namespace sandfin
