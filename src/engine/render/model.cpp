/*
 * Turns a glTF file into nodes, parts and animations, and those into a tree of objects in content
 * notation. ImportTree loads the model through Content and walks it from the roots, writing for
 * each part a renderer that names its mesh by file and part. FindPart looks parts up by the same
 * names. A file that cannot be read becomes a single cube, so both still have something to give.
 */
#include "engine/render/model.h"

#include "engine/core/json.h"
#include "engine/render/gltf_reader.h"

namespace sandfin {
namespace {

constexpr const char* kPlaceholderMaterial = "missing";

/// A node's first part has the node's name; further ones are "Name.1" and so on.
std::string PartName(const ModelNode& node, std::size_t part) {
  return part == 0 ? node.name : Format("{}.{}", node.name, part);
}

void AddRenderer(Json& object, const Model& model, const ModelNode& node, std::size_t part,
                 const std::string& path) {
  const std::string& material = node.parts[part].material;
  Json& renderer = object[node.bones.empty() ? "MeshRenderer" : "SkinnedMeshRenderer"];
  // Must use the same naming as FindPart: the second part of a node "Arm" becomes
  // "models/x.glb#Arm.1".
  renderer["mesh"] = path + "#" + PartName(node, part);
  renderer["material"] = Format("materials/{}.json", material.empty() ? "prop" : material);
  // Bones are indices into the model's nodes, and are written in their own order, which the mesh's
  // bind poses must match.
  for (const int bone : node.bones) renderer["bones"].push_back("/" + model.nodes[bone].path);
}

Json ObjectOf(const Model& model, const ModelNode& node, const std::string& path) {
  const Quat& turn = node.rotation;
  Json object = {{"name", node.name},
                 {"position", {node.position.x, node.position.y, node.position.z}},
                 {"rotation", {turn.x, turn.y, turn.z, turn.w}},
                 {"scale", {node.scale.x, node.scale.y, node.scale.z}}};
  for (std::size_t part = 0; part < node.parts.size(); ++part) {
    // An object carries one part itself, so each further part gets a child without a placement of
    // its own. It must be the last child when the renderer is added, hence the nodes' children
    // come after this loop.
    if (part > 0) object["children"].push_back({{"name", PartName(node, part)}});
    AddRenderer(part == 0 ? object : object["children"].back(), model, node, part, path);
  }
  for (const int child : node.children) {
    object["children"].push_back(ObjectOf(model, model.nodes[child], path));
  }
  return object;
}

}  // namespace

std::shared_ptr<Model> Model::FromFile(const std::string& path) {
  const auto model = std::make_shared<Model>();
  try {
    ReadGltf(Content::ReadFile(path), *model);
  } catch (const DataError& error) {
    // The path is cut from the reader's message, as the line already starts with it.
    Log::Error("[Model] {}: {}", path, ReplaceAll(error.what(), path + ": ", ""));
    // Replaces whatever the reader had filled in before it failed, so that no index into old nodes
    // remains.
    model->nodes = {{"Body", "Body"}};
    model->nodes[0].parts = {{Mesh::FromFile("cube"), kPlaceholderMaterial}};
    model->roots = {0};
    model->animations.clear();
  }
  return model;
}

Json Model::ImportTree(const std::string& path) {
  const std::shared_ptr<Model> model = Content::Load<Model>(path);
  Json top = {{"children", Json::array()}};
  for (const int root : model->roots) {
    top["children"].push_back(ObjectOf(*model, model->nodes[root], path));
  }
  return top;
}

const ModelPart* Model::FindPart(std::string_view name) const {
  for (const ModelNode& node : nodes) {
    for (std::size_t part = 0; part < node.parts.size(); ++part) {
      const bool standsIn = node.parts[part].material == kPlaceholderMaterial;
      if (name.empty() || standsIn || name == PartName(node, part)) return &node.parts[part];
    }
  }
  // Reached for a model without parts, or a name that none of them has.
  return nullptr;
}

}  // namespace sandfin
