/*
 * Builds a tree of objects from JSON in three passes: `Build` makes the objects and components,
 * `Fill` reads their fields, and `Finish` checks required fields and tells the components. A field
 * can thus refer to an object that stands later in the file. `_entries` carries the work from the
 * first pass to the second, and `_root` and `_current` are where places in the file are looked up
 * from. The tree stays inert throughout, and a failure frees it.
 */
#include "engine/scene/tree_reader.h"

#include <unordered_map>

#include "engine/core/json.h"
#include "engine/scene/layers.h"

namespace sandfin {
namespace {

// The capital alone tells a component's key from a field of the object, such as "tag" or "layer".
bool IsComponentKey(const std::string& key) {
  return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

bool IsTransformType(const TypeInfo& type) {
  // The cheap test comes first, so that an instance is created only for types with such a field.
  // The cast then rules out other components that happen to have a "scale".
  const FieldInfo* scale = type.FindField("scale");
  return scale && dynamic_cast<Transform*>(type.Create().get());
}

/// How many objects there are from the top of the tree down to this one, itself included.
int LevelOf(const Transform& object) {
  // A root is at level 1.
  int level = 1;
  for (Ref<Transform> at = object.Parent(); at; at = at->Parent()) ++level;
  return level;
}

/// How many objects deep the tree goes below its top, the top included.
int HeightOf(const Transform& top) {
  int height = 0;
  // An explicit stack, so that the depth of the tree does not use up the call stack. An object
  // without children gives 1.
  std::vector<std::pair<const Transform*, int>> toVisit = {{&top, 1}};
  while (!toVisit.empty()) {
    const auto [at, level] = toVisit.back();
    toVisit.pop_back();
    height = std::max(height, level);
    for (const Ref<Transform>& child : at->Children()) toVisit.emplace_back(child.Get(), level + 1);
  }
  return height;
}

}  // namespace

void TreeReader::Read(const Json& json, const std::string& defaultName, bool isScene,
                      Ref<SceneObject>& root) {
  if (!json.is_object()) FailExpecting("an object", json);
  const std::string name = TextAt(json, "name");
  root = _root = CreateObject(json, name.empty() ? defaultName : name, nullptr);
  try {
    Build(*_root, json);
    // The entries point into the JSON, which must therefore stay unchanged until this loop ends.
    for (const Entry& entry : _entries) Fill(*entry.object, *entry.json);
    Finish(isScene);
  } catch (...) {
    // Objects own themselves, so a half-built tree would outlive the exception if it were not
    // freed here.
    _root->Free();
    throw;
  }
}

Ref<SceneObject> TreeReader::CreateObject(const Json& json, const std::string& name,
                                          Ref<Transform> parent) {
  const std::string path = TextAt(json, "template");
  const int level = parent ? LevelOf(*parent) : 0;
  if (path.empty()) {
    RequireDepth(level + 1);
    return SceneObject::CreateInert(name, TransformTypeOf(json), parent);
  }
  const auto place = Enter("template");
  const Ref<SceneObject> original = RequireWholeTemplate(path);
  // Checked before the copy is made. Under a parent at level 3, a template 2 objects high would
  // reach level 5.
  RequireDepth(level + HeightOf(original->GetTransform()));
  const Ref<SceneObject> object = original->CopyInert(parent);
  object->SetName(name);
  return object;
}

void TreeReader::RequireDepth(int depth) {
  if (depth <= Content::kMaxTreeDepth) return;
  Fail(Format("objects would stand {} deep, more than the {} that a tree may", depth,
              Content::kMaxTreeDepth));
}

const TypeInfo& TreeReader::TransformTypeOf(const Json& json) {
  // An object is created together with its transform, so the type has to be known before the other
  // components are built. A key that is no known type is passed over here.
  for (const auto& [key, value] : json.items()) {
    const TypeInfo* type = IsComponentKey(key) ? FindType(key) : nullptr;
    if (type && IsTransformType(*type)) return *type;
  }
  return TypeOf<Transform>();
}

void TreeReader::Build(SceneObject& object, const Json& json) {
  // Recorded before the children, so parents are filled before them. An object that is overridden
  // twice has two entries, and the later one wins where both set a field.
  _entries.push_back({object, &json});
  for (const auto& [key, value] : json.items()) {
    if (IsComponentKey(key)) BuildComponent(object, key, value);
  }
  if (json.contains("children")) BuildChildren(object, json["children"]);
}

void TreeReader::BuildComponent(SceneObject& object, const std::string& key, const Json& json) {
  const auto place = Enter(PlaceOf(object) + key);
  const Ref<Component> existing = FindComponent(object, key);
  if (json.is_null()) {
    // A null removes a component that the template brought. The transform has to stay, as every
    // object has exactly one.
    if (!existing || existing.As<Transform>()) Fail("there is no such component to remove");
    return object.RemoveComponent(*existing);
  }
  // Nothing to add: the component came with the template, or is the transform made with the
  // object. `Fill` sets its fields.
  if (existing) return;

  const TypeInfo& type = *ParseComponentKey(key).first;
  if (IsTransformType(type)) Fail("the object already has another kind of transform");
  try {
    object.AddComponent(type);
  } catch (const std::invalid_argument& error) {
    Fail(error.what());
  }
  // The key must now lead to the new component, or `FillKey` would find nothing to read the values
  // into.
  if (!FindComponent(object, key)) Fail("the components of one type must be counted in order");
}

void TreeReader::BuildChildren(SceneObject& object, const Json& children) {
  Transform& parent = object.GetTransform();
  // The objects that the template gave it, the first of each name, which a child of that name
  // overrides.
  std::unordered_map<std::string, Ref<Transform>> inherited;
  // Taken before the loop adds any child, so two new children in the file may share a name without
  // the second overriding the first.
  for (const Ref<Transform>& child : parent.Children()) inherited.try_emplace(child->Name(), child);
  if (!children.is_array()) {
    const auto place = Enter(PlaceOf(object) + "children");
    FailExpecting("a list", children);
  }
  for (const Json& json : children) {
    Ref<SceneObject> child;
    {
      const auto place = Enter(PlaceOf(object) + "children");
      if (!json.is_object()) FailExpecting("an object", json);
      std::string name = TextAt(json, "name");
      // "ui/Button.json" gives "Button".
      if (name.empty()) name = std::filesystem::path(TextAt(json, "template")).stem();
      if (name.empty()) Fail("a child needs a name or a template");

      // A name that the template already has, or a path, overrides that object.
      const bool isPath = name.find('/') != std::string::npos;
      const auto overridden = [&]() -> Ref<Transform> {
        // A child with a template of its own is a new object, even when an inherited one has the
        // same name.
        if (json.contains("template")) return nullptr;
        if (!isPath) {
          const auto found = inherited.find(name);
          return found == inherited.end() ? nullptr : found->second;
        }
        const Ref<Transform> found = parent.Find(name);
        // The path may contain "..", so the object found must lie strictly below this parent.
        // Unlike a plain name, a path can also reach a child made earlier in this list.
        return found && found->Parent() && found->Parent()->IsInside(parent) ? found : nullptr;
      };
      if (const Ref<Transform> match = overridden()) {
        child = match->Owner();
      } else if (isPath) {
        // A name with a slash cannot become a new object, not even with a template.
        Fail(Format("there is no \"{}\" to override", name));
      } else {
        child = CreateObject(json, name, parent);
      }
    }
    Build(*child, json);
  }
}

void TreeReader::Fill(SceneObject& object, const Json& json) {
  // Places in the fields that follow are relative to this object.
  _current = object;
  for (const auto& [key, value] : json.items()) {
    // These were used up while the tree was built.
    if (key == "name" || key == "template" || key == "children") continue;
    const auto place = Enter(PlaceOf(object) + key);
    FillKey(object, key, value);
  }
}

void TreeReader::FillKey(SceneObject& object, const std::string& key, const Json& json) {
  const auto readField = [&](Object& target) {
    const FieldInfo* field = target.GetType().FindField(key);
    if (!field) Fail("an object has no such key; a component's type begins with a capital");
    field->type().Read(field->locate(RecordOf(target)), json, *this);
  };
  if (IsComponentKey(key)) {
    // There is nothing to fill for a null, which removed the component, or where another entry for
    // the same object removed it.
    const Ref<Component> component = json.is_null() ? nullptr : FindComponent(object, key);
    if (component) component->GetType().Read(RecordOf(*component), json, *this);
  } else if (key == "layer") {
    object.layer = ReadLayer(json, *this);
  } else if (key == "position" || key == "rotation" || key == "scale") {
    // These are written on the object but are fields of its transform.
    readField(object.GetTransform());
  } else {
    readField(object);
  }
}

void TreeReader::Finish(bool isScene) {
  for (const Ref<Component>& component : _root->GetComponentsInChildren<Component>(true)) {
    const TypeInfo& type = component->GetType();
    // A template may leave required fields unset; only a scene must have them all.
    if (isScene && std::ranges::any_of(type.Fields(), &FieldInfo::isRequired)) {
      const auto place = Enter(PlaceOf(component->Owner()) + type.Name());
      type.CheckRequired(RecordOf(*component), *this);
    }
    // Fields are written straight into the component, past its setters, so it has to be told. A
    // transform marks its matrix stale here.
    component->OnFieldsChanged();
  }
}

Ref<SceneObject> TreeReader::FindPlace(const std::string& place) {
  if (Content::IsTreeFile(place)) return ContentReader::FindPlace(place);

  Ref<Transform> found;
  if (place.starts_with('#')) {
    // In "#Panel/Title" the slash is at 6, so the name is "Panel" and the rest "/Title". Without a
    // slash the rest is empty, and `Find` gives the named object itself.
    const std::size_t slash = std::min(place.find('/'), place.size());
    const Ref<Transform> named = FindNearestNamed(place.substr(1, slash - 1));
    found = named ? named->Find(place.substr(slash)) : nullptr;
  } else {
    // A leading slash starts at the root, whose own name is not part of the path.
    found = (place.starts_with('/') ? _root : _current)->GetTransform().Find(place);
  }
  if (!found) Fail(Format("there is no object at \"{}\"", place));
  return found->Owner();
}

Ref<Transform> TreeReader::FindNearestNamed(const std::string& name) {
  // Searches the subtree of the current object, then that of its parent, and so on up. The first
  // scope with a match decides, so a namesake farther away does no harm, but two in the same scope
  // are an error.
  for (Ref<Transform> scope = _current->GetTransform(); scope; scope = scope->Parent()) {
    std::vector<Ref<Transform>> matches;
    scope->Owner().Visit(true, [&](SceneObject& object) {
      if (object.Name() == name) matches.emplace_back(object.GetTransform());
    });
    if (matches.size() > 1) Fail(Format("several objects are named \"{}\"", name));
    if (!matches.empty()) return matches.front();
  }
  return nullptr;
}

Ref<Object> TreeReader::FindHandlerOwner(const std::string& address, const std::string& handler) {
  // The nearest object wins, and on each one its own handler comes before those of its components,
  // which are tried in the order they were added.
  for (Ref<Transform> at = FindPlace(address)->GetTransform(); at; at = at->Parent()) {
    if (at->Owner().GetType().FindHandler(handler)) return at->Owner();
    for (const Ref<Component>& component : at->Owner().Components()) {
      if (component->GetType().FindHandler(handler)) return component;
    }
  }
  Fail(Format("nothing at or above \"{}\" has a handler named \"{}\"", address, handler));
}

std::vector<std::string> TreeReader::NamedTemplates(const Json& json) {
  std::vector<std::string> paths;
  const std::function<void(const Json&)> visit = [&](const Json& object) {
    // Malformed parts are skipped without an error; `Read` is what reports them.
    if (!object.is_object()) return;
    const auto path = object.find("template");
    // A template named twice is listed twice, and those that it names in turn are not followed.
    if (path != object.end() && path->is_string()) paths.push_back(path->get<std::string>());
    const auto children = object.find("children");
    if (children == object.end() || !children->is_array()) return;
    for (const Json& child : *children) visit(child);
  };
  visit(json);
  return paths;
}

std::string TreeReader::PlaceOf(const SceneObject& object) const {
  // Cuts off the slash and the root's name: under a root "Menu", "/Menu/Panel/Title" becomes
  // "Panel/Title:". The root itself gives an empty string, so its keys stand alone.
  const std::string path = object.GetTransform().Path().substr(_root->Name().size() + 1);
  return path.empty() ? path : path.substr(1) + ":";
}

}  // namespace sandfin
