#pragma once

#include "engine/core/math.h"
#include "engine/scene/content.h"

namespace sandfin {

class AudioClip;
class Material;
class Mesh;
class Shader;
class Texture;

namespace AssetLogger {

/// A number, or a memory size, with its sign and colour when it is a difference.
std::string GetNumberString(std::int64_t number, std::string text, int width, bool asDiff);
std::string MemoryText(std::int64_t bytes);

/// One line of a report: a group of like assets. Each kind adds `Identity`, which tells its groups
/// apart, and `Details`, the rest of its line.
struct AssetInfo {
  explicit AssetInfo(const Asset& asset) : _name(asset.Name()), _memSize(asset.MemorySize()) {}

  double SizeForComparison() const { return _memSize; }
  std::string NameString() const { return "name: " + (_name.empty() ? "[no name]" : _name); }

  std::string _name;
  std::int64_t _memSize;  ///< Of the group's first asset.
  int _count = 1;         ///< In a difference, the change.
};

struct AssetInfo_Texture : AssetInfo {
  using Kind = Texture;
  explicit AssetInfo_Texture(const Texture& texture);
  auto Identity() const { return std::tie(_name, _type, _dimensions, _format); }
  std::string Details() const;

  std::string _type;
  Vec2Int _dimensions;
  std::string _format;
};

struct AssetInfo_Shader : AssetInfo {
  using Kind = Shader;
  using AssetInfo::AssetInfo;
  auto Identity() const { return std::tie(_name); }
  std::string Details() const { return NameString(); }
};

struct AssetInfo_AudioClip : AssetInfo {
  using Kind = AudioClip;
  explicit AssetInfo_AudioClip(const AudioClip& clip);
  auto Identity() const { return std::tie(_name, _length, _channels); }
  double SizeForComparison() const { return _length; }
  std::string Details() const;

  float _length;
  int _channels;
  std::string _loadType = "DecodeOnLoad";  ///< The engine streams no clip.
};

struct AssetInfo_Mesh : AssetInfo {
  using Kind = Mesh;
  explicit AssetInfo_Mesh(const Mesh& mesh);
  auto Identity() const { return std::tie(_name, _vertexCount, _subMeshCount); }
  std::string Details() const;

  int _vertexCount;
  int _subMeshCount = 1;  ///< Each part of a model is a mesh of its own.
};

struct AssetInfo_Material : AssetInfo {
  using Kind = Material;
  explicit AssetInfo_Material(const Material& material);
  auto Identity() const { return std::tie(_name, _passCount, _shader); }
  std::string Details() const;

  std::string _shader;
  int _passCount;
};

}  // namespace AssetLogger
}  // namespace sandfin
