#pragma once

#include "engine/scene/content.h"

namespace sandfin {

/// Reads the values of one content file, loading the assets and templates that they name.
class ContentReader : public Reader {
 public:
  explicit ContentReader(std::string path) : Reader(std::move(path), Mode::Content) {}

  Ref<Object> FindObject(const std::string& address, const TypeInfo& type) override;
  std::shared_ptr<Object> ReadAsset(const Json& json, const TypeInfo& type) override;

  /// A copy of the record's "template", else a new asset of its "type", else of the expected type.
  std::shared_ptr<Asset> CreateAsset(const Json& json, const TypeInfo& expected);
  void FillAsset(Asset& asset, const Json& json);

 protected:
  /// The object at a place, which is an address without its component part.
  virtual Ref<SceneObject> FindPlace(const std::string& place);

  /// A template that has been read to its end, and so can be copied.
  Ref<SceneObject> RequireWholeTemplate(const std::string& path);

  /// The text under a key of a record, or the empty text.
  std::string TextAt(const Json& record, const std::string& key);
  const TypeInfo& TypeNamed(const std::string& name);

  /// Splits "AudioSource#2" into the type and the zero-based count.
  std::pair<const TypeInfo*, std::size_t> ParseComponentKey(const std::string& key);

  /// The component that a key such as "Image" or "AudioSource#2" names; none when it is absent.
  Ref<Component> FindComponent(SceneObject& object, const std::string& key);

 private:
  /// Runs the load of another file, so that its errors also say who asked for it.
  auto Nested(const auto& load) -> decltype(load()) {
    try {
      return load();
    } catch (const DataError& error) {
      Fail(error.what());
    }
  }
};

}  // namespace sandfin
