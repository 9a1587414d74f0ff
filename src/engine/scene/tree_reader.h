#pragma once

#include "engine/scene/content_reader.h"

namespace sandfin {

/// Makes an inert tree of objects from a scene or template file. It builds every object and
/// component first and reads the fields afterwards, so that a reference may point anywhere.
class TreeReader final : public ContentReader {
 public:
  using ContentReader::ContentReader;

  /// Sets `root` as soon as that exists, so that other files can refer to it meanwhile. On an error
  /// the tree is freed. Only a scene must have all its required references.
  void Read(const Json& json, const std::string& defaultName, bool isScene, Ref<SceneObject>& root);

  Ref<Object> FindHandlerOwner(const std::string& address, const std::string& handler) override;

  /// The templates that the objects of a tree name, in the order of the file.
  static std::vector<std::string> NamedTemplates(const Json& json);

 private:
  /// An object and the part of the file that fills it in.
  struct Entry {
    Ref<SceneObject> object;
    const Json* json;
  };

  Ref<SceneObject> FindPlace(const std::string& place) override;
  Ref<Transform> FindNearestNamed(const std::string& name);

  Ref<SceneObject> CreateObject(const Json& json, const std::string& name, Ref<Transform> parent);
  /// Fails for a tree that would be deeper than a tree may be.
  void RequireDepth(int depth);
  const TypeInfo& TransformTypeOf(const Json& json);
  void Build(SceneObject& object, const Json& json);
  void BuildComponent(SceneObject& object, const std::string& key, const Json& json);
  void BuildChildren(SceneObject& object, const Json& children);
  void Fill(SceneObject& object, const Json& json);
  void FillKey(SceneObject& object, const std::string& key, const Json& json);
  void Finish(bool isScene);
  std::string PlaceOf(const SceneObject& object) const;

  Ref<SceneObject> _root;
  Ref<SceneObject> _current;
  std::vector<Entry> _entries;
};

}  // namespace sandfin
