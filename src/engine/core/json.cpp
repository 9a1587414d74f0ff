#include "engine/core/json.h"

#include <unordered_map>

#include "engine/core/text.h"

namespace sandfin {
namespace {

/// The most arrays and objects that may stand inside each other, well within the stack of any
/// thread that walks them.
constexpr std::size_t kMaxDepth = 128;

/// Builds the value as the library's parser reads it. Each member is added at the end of its
/// object, and duplicate keys are merged once the object is closed, so that reading stays linear
/// in the size of the text: the library's own builder looks a key up among those before it, and
/// with a callback scans the whole list at the end of each of its elements.
class JsonBuilder {
 public:
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  JsonBuilder(Json& root, std::string_view source) : _root(root), _source(source) {}

  bool null() { return Add(nullptr); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(Json::number_integer_t value) { return Add(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
  bool number_float(Json::number_float_t value, const string_t&) { return Add(value); }
  bool string(string_t& value) { return Add(std::move(value)); }
  bool binary(binary_t& value) { return Add(std::move(value)); }

  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }

  bool key(string_t& key) {
    Json::object_t& members = *_open.back()->get_ptr<Json::object_t*>();
    _member = &members.emplace_back(std::move(key), nullptr).second;
    return true;
  }

  bool end_object() {
    MergeDuplicateKeys(*_open.back());
    _open.pop_back();
    return true;
  }

  bool end_array() {
    _open.pop_back();
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    // The library begins its messages with an id in brackets.
    const std::string_view message = error.what();
    throw DataError(Format("{}: {}", _source, message.substr(message.find("] ") + 2)));
  }

 private:
  bool Add(Json value) {
    if (_open.empty()) {
      _root = std::move(value);
    } else if (_open.back()->is_array()) {
      _open.back()->get_ptr<Json::array_t*>()->push_back(std::move(value));
    } else {
      *_member = std::move(value);
    }
    return true;
  }

  Json* Added() {
    if (_open.empty()) return &_root;
    if (_open.back()->is_array()) return &_open.back()->back();
    return _member;
  }

  bool Open(Json container) {
    if (_open.size() >= kMaxDepth) throw DataError(Format("{}: is nested too deeply", _source));
    Add(std::move(container));
    _open.push_back(Added());
    return true;
  }

  /// A key that comes again keeps its first place and takes the last value, as in a lookup.
  static void MergeDuplicateKeys(Json& object) {
    Json::object_t::Container& members = *object.get_ptr<Json::object_t*>();
    if (members.size() < 2) return;
    struct Places {
      std::size_t first;
      std::size_t last;
    };
    std::unordered_map<std::string_view, Places> places;
    for (std::size_t i = 0; i < members.size(); ++i) {
      places.try_emplace(members[i].first, Places{i, i}).first->second.last = i;
    }
    if (places.size() == members.size()) return;
    Json::object_t::Container merged;
    for (std::size_t i = 0; i < members.size(); ++i) {
      const Places& place = places.at(members[i].first);
      if (place.first == i)
        merged.emplace_back(members[i].first, std::move(members[place.last].second));
    }
    members.swap(merged);
  }

  Json& _root;
  std::string_view _source;
  std::vector<Json*> _open;  ///< The arrays and objects that have begun and not ended.
  Json* _member = nullptr;   ///< Where the value of the object's latest key goes.
};

}  // namespace

Json ParseJson(std::string_view text, std::string_view source) {
  Json json;
  JsonBuilder builder(json, source);
  Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true,
                  /*ignore_comments=*/true);
  return json;
}

std::string WriteJson(const Json& json, int indent) {
  return json.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace sandfin
