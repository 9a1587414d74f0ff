/*
 * Turns the bytes of a binary glTF file into the engine's model. The library parses the file
 * first; `GltfReader` then walks the node tree from the scene's roots, reading poses, meshes and
 * skins on the way, and reads the animations last, since their tracks name nodes by the paths that
 * the walk gives out. Geometry, poses, bind matrices and keys are all mirrored in x, and must stay
 * so together. Numbers pass through `Values` and references through `Item`, which throw
 * `DataError` on bad data, and the model then keeps what was read so far.
 */
#include "engine/render/gltf_reader.h"

#include <tiny_gltf.h>

#include <cstring>
#include <glm/gtc/type_ptr.hpp>

namespace sandfin {
namespace {

// glTF is right-handed. Mirroring x makes it left-handed, and turns its triangles over.
const Vec4 kMirrorPoint{-1, 1, 1, 1};
// In the order x, y, z, w. Mirroring x leaves turns about the x axis as they are and reverses
// those about y and z.
const Vec4 kMirrorRotation{1, -1, -1, 1};

// Mirrors on both sides, so that the result takes mirrored points to mirrored points. Chained
// matrices still agree, as the two mirrors between them cancel out; a shift of 3 along x becomes
// -3.
Mat4 Mirrored(const Mat4& matrix) {
  Mat4 mirror(1);
  mirror[0][0] = -1;
  return mirror * matrix * mirror;
}

// Also refuses -1, which the library uses for a reference that is not given, so optional ones are
// tested before they get here.
template <class T>
const T& Item(const std::vector<T>& list, int index) {
  if (index < 0 || index >= list.size()) throw DataError("an index leads nowhere");
  return list[index];
}

template <class T>
double Number(const unsigned char* bytes, bool isNormalized) {
  T number;
  // Copied, because the bytes may not be aligned for `T`.
  std::memcpy(&number, bytes, sizeof(T));
  // Normalized integers are shares of their type's largest value: an unsigned byte of 51 gives
  // 0.2.
  return isNormalized ? static_cast<double>(number) / std::numeric_limits<T>::max() : number;
}

double NumberAt(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
  const bool scaled = accessor.normalized;
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return Number<std::int8_t>(bytes, scaled);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Number<std::uint8_t>(bytes, scaled);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return Number<std::int16_t>(bytes, scaled);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Number<std::uint16_t>(bytes, scaled);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Number<std::uint32_t>(bytes, scaled);
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return Number<float>(bytes, false);
    default: throw DataError("has numbers of an unknown kind");
  }
}

class GltfReader {
 public:
  GltfReader(const tinygltf::Model& file, Model& model) : _file(file), _model(model) {}

  void Read() {
    // Sized once, so that references to nodes stay valid while `ReadNode` recurses. The model
    // should come in empty, as a node that already has a path counts as visited.
    _model.nodes.resize(_file.nodes.size());
    // A file that names no default scene has -1 here and gets its first scene.
    _model.roots = Item(_file.scenes, std::max(_file.defaultScene, 0)).nodes;
    for (const int root : _model.roots) ReadNode(root, "", 1);
    for (const tinygltf::Animation& animation : _file.animations) ReadAnimation(animation);
  }

 private:
  /// An accessor's elements, four numbers at a time; a missing fourth number is 1.
  std::vector<Vec4> Values(int index) const {
    const tinygltf::Accessor& accessor = Item(_file.accessors, index);
    const tinygltf::BufferView& view = Item(_file.bufferViews, accessor.bufferView);
    const std::vector<unsigned char>& data = Item(_file.buffers, view.buffer).data;
    const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int parts = tinygltf::GetNumComponentsInType(accessor.type);
    const int stride = accessor.ByteStride(view);
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // The last element needs only its own bytes, not a whole stride: ten positions of 12 bytes at
    // a stride of 32 take 9 * 32 + 12 = 300 bytes. A stride of zero or less marks a layout that
    // the library could not work out.
    if (stride <= 0 || accessor.count > data.size() || start > data.size() ||
        (accessor.count > 0 &&
         start + (accessor.count - 1) * stride + parts * size > data.size())) {
      throw DataError("an accessor reaches beyond its buffer");
    }
    std::vector<Vec4> values;
    for (std::size_t i = 0; i < accessor.count; ++i) {
      for (int part = 0; part < parts; ++part) {
        // A new vector starts at every fourth number, so a three-part position gives one, with w =
        // 1, and a 4x4 matrix gives four, its columns.
        if (part % 4 == 0) values.emplace_back(0, 0, 0, 1);
        values.back()[part % 4] = NumberAt(&data[start + i * stride + part * size], accessor);
        if (!std::isfinite(values.back()[part % 4])) throw DataError("a number is not finite");
      }
    }
    return values;
  }

  // A missing attribute gives an empty list, not an error.
  std::vector<Vec4> Attribute(const tinygltf::Primitive& primitive, const char* name) const {
    const auto found = primitive.attributes.find(name);
    return found == primitive.attributes.end() ? std::vector<Vec4>() : Values(found->second);
  }

  /// A node at a depth below the top, where the roots are at 1.
  void ReadNode(int index, const std::string& parentPath, int depth) {
    const tinygltf::Node& source = Item(_file.nodes, index);
    ModelNode& node = _model.nodes[index];
    // A visited node has a path, as even a nameless one is called by its index. Meeting it again
    // means a loop or a second parent, and stopping here keeps a loop from recursing without end.
    if (!node.path.empty()) throw DataError("its nodes are no tree");
    if (depth > Content::kMaxTreeDepth) {
      throw DataError(Format("its nodes stand more than {} deep", Content::kMaxTreeDepth));
    }
    // Slashes separate the names in a path, so a name may not hold one.
    node.name = source.name.empty() ? Format("Node{}", index) : ReplaceAll(source.name, "/", "_");
    node.path = parentPath + node.name;
    node.children = source.children;
    ReadPose(source, node);
    if (source.mesh >= 0) ReadParts(source, node);
    for (const int child : source.children) ReadNode(child, node.path + "/", depth + 1);
  }

  static void ReadPose(const tinygltf::Node& source, ModelNode& node) {
    if (source.matrix.size() == 16) {
      const Mat4 m = Mirrored(glm::make_mat4(source.matrix.data()));
      node.position = m[3];
      // The lengths of the first three columns are the scale, and the fourth column is the
      // position.
      node.scale = {glm::length(m[0]), glm::length(m[1]), glm::length(m[2])};
      node.rotation = LookRotation(m[2], m[1]);
    }
    if (const auto& t = source.translation; t.size() == 3) node.position = {-t[0], t[1], t[2]};
    if (const auto& s = source.scale; s.size() == 3) node.scale = {s[0], s[1], s[2]};
    if (const auto& r = source.rotation; r.size() == 4) {
      // The file stores w last, while the constructor is given it first. The signs are those of
      // `kMirrorRotation`.
      node.rotation = Quat(r[3], r[0], -r[1], -r[2]);
    }
  }

  void ReadParts(const tinygltf::Node& source, ModelNode& node) const {
    for (const tinygltf::Primitive& primitive : Item(_file.meshes, source.mesh).primitives) {
      if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw DataError("a mesh is not of triangles");
      const auto mesh = std::make_shared<Mesh>(ReadGeometry(primitive));
      mesh->SetName(node.name);
      if (source.skin >= 0) mesh->skin = ReadSkin(primitive, Item(_file.skins, source.skin));
      const bool hasMaterial = primitive.material >= 0;
      node.parts.push_back(
          {mesh, hasMaterial ? Item(_file.materials, primitive.material).name : ""});
    }
    if (source.skin >= 0) node.bones = Item(_file.skins, source.skin).joints;
    // The result is dropped on purpose: the call is there to throw when a joint leads to no node.
    for (const int bone : node.bones) Item(_file.nodes, bone);
  }

  Geometry ReadGeometry(const tinygltf::Primitive& primitive) const {
    const std::vector<Vec4> normals = Attribute(primitive, "NORMAL");
    const std::vector<Vec4> colors = Attribute(primitive, "COLOR_0");
    const std::vector<Vec4> uvs = Attribute(primitive, "TEXCOORD_0");
    Geometry geometry;
    for (const Vec4& position : Attribute(primitive, "POSITION")) {
      const std::size_t i = geometry.vertices.size();
      Vertex& vertex = geometry.vertices.emplace_back(Vertex{position * kMirrorPoint});
      if (i < normals.size()) vertex.normal = normals[i] * kMirrorPoint;
      // Pictures here have row 0 at the bottom, but glTF measures v from the top: 0.25 becomes
      // 0.75.
      if (i < uvs.size()) vertex.uv = {uvs[i].x, 1 - uvs[i].y};
      if (i < colors.size()) {
        vertex.color = Color32::From({colors[i].r, colors[i].g, colors[i].b, colors[i].a});
      }
      if (primitive.indices < 0) geometry.indices.push_back(i);
    }
    for (const Vec4& index :
         primitive.indices < 0 ? std::vector<Vec4>() : Values(primitive.indices)) {
      // Checks that the index leads to a vertex before it is kept.
      Item(geometry.vertices, RoundToInt(index.x));
      geometry.indices.push_back(RoundToInt(index.x));
    }
    // Mirroring turned the triangles over, and reversing the whole list turns them back: 0 1 2, 3
    // 4 5 becomes 5 4 3, 2 1 0. This comes before the normals are recalculated, so that they are
    // made from the final winding.
    std::ranges::reverse(geometry.indices);
    if (normals.empty()) geometry.RecalculateNormals();
    return geometry;
  }

  Skin ReadSkin(const tinygltf::Primitive& primitive, const tinygltf::Skin& source) const {
    Skin skin{.bindPoses = std::vector(source.joints.size(), Mat4(1))};
    if (source.inverseBindMatrices >= 0) {
      const std::vector<Vec4> columns = Values(source.inverseBindMatrices);
      for (int i = 0; i < skin.bindPoses.size(); ++i) {
        // Matrix i is made of columns 4i to 4i + 3; a list that is too short throws.
        for (int k = 0; k < 4; ++k) skin.bindPoses[i][k] = Item(columns, 4 * i + k);
        skin.bindPoses[i] = Mirrored(skin.bindPoses[i]);
      }
    }
    const std::vector<Vec4> weights = Attribute(primitive, "WEIGHTS_0");
    for (const Vec4& bones : Attribute(primitive, "JOINTS_0")) {
      for (int k = 0; k < 4; ++k) {
        // A bone is an index into the skin's joints, not into the nodes, and has to be below 256
        // as well.
        if (!(bones[k] >= 0 && bones[k] < std::min<std::size_t>(source.joints.size(), 256))) {
          throw DataError("a vertex follows a bone that is not there");
        }
      }
      // The number of influences so far is the index of the current vertex, which pairs its bones
      // with its weights.
      skin.influences.push_back({bones, Item(weights, skin.influences.size())});
    }
    return skin;
  }

  void ReadAnimation(const tinygltf::Animation& source) {
    ModelAnimation& animation = _model.animations.emplace_back(ModelAnimation{source.name});
    for (const tinygltf::AnimationChannel& channel : source.channels) {
      // These channels drive morph targets, which are not read.
      if (channel.target_path == "weights") continue;
      ModelTrack track = ReadTrack(channel, Item(source.samplers, channel.sampler));
      // `ReadTrack` throws for a track without keys, so there is a last time. The longest track
      // sets the duration: tracks that end at 1.5 and 2 give 2.
      animation.duration = std::max(animation.duration, track.times.back());
      animation.tracks.push_back(std::move(track));
    }
  }

  ModelTrack ReadTrack(const tinygltf::AnimationChannel& channel,
                       const tinygltf::AnimationSampler& sampler) const {
    ModelTrack track{Item(_model.nodes, channel.target_node).path};
    Vec4 mirror = kMirrorRotation;
    if (channel.target_path == "translation") {
      track.property = ModelTrack::Property::Position;
      mirror = kMirrorPoint;
    } else if (channel.target_path == "scale") {
      track.property = ModelTrack::Property::Scale;
      mirror = Vec4(1);
    }
    for (const Vec4& time : Values(sampler.input)) track.times.push_back(time.x);
    for (const Vec4& value : Values(sampler.output)) track.values.push_back(value * mirror);
    // Cubic keys carry two tangents beside each value, so 10 times come with 30 values and are
    // refused here.
    if (track.times.empty() || track.times.size() != track.values.size()) {
      throw DataError("an animation's keys are not linear");
    }
    return track;
  }

  const tinygltf::Model& _file;
  Model& _model;
};

}  // namespace

void ReadGltf(std::string_view bytes, Model& model) {
  tinygltf::TinyGLTF loader;
  // A model is all in its one file, and its pictures come from materials.
  loader.SetFsCallbacks({});
  // Reports success without decoding, so that embedded pictures are passed over instead of failing
  // the load.
  loader.SetImageLoader([](auto...) { return true; }, nullptr);

  tinygltf::Model file;
  std::string error;
  std::string warning;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (!loader.LoadBinaryFromMemory(&file, &error, &warning, data, bytes.size())) {
    throw DataError("is no binary glTF: " + Trim(error));
  }
  GltfReader(file, model).Read();
}

}  // namespace sandfin
