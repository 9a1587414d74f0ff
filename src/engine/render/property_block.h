#pragma once

#include <map>

#include "engine/render/texture.h"

namespace sandfin {

/// Values for a shader's uniforms, by name. A uniform takes the value of the draw's own block, else
/// the material's, else the global one, else zero; a texture and "_Color" are else white.
struct PropertyBlock {
  static void Describe(Type<PropertyBlock>& type);

  template <class Value>
  using Map = std::map<std::string, Value, std::less<>>;

  void SetFloat(const std::string& name, float value) { floats[name] = value; }
  void SetVector(const std::string& name, Vec4 value) { vectors[name] = value; }
  void SetColor(const std::string& name, Color value) { colors[name] = value; }
  void SetMatrix(const std::string& name, const Mat4& value) { matrices[name] = value; }
  void SetTexture(const std::string& name, std::shared_ptr<Texture> value) {
    textures[name] = std::move(value);
  }

  float GetFloat(std::string_view name) const { return Get(floats, name, 0.F); }
  Vec4 GetVector(std::string_view name) const { return Get(vectors, name, Vec4(0)); }
  Color GetColor(std::string_view name) const { return Get(colors, name, kWhite); }
  std::shared_ptr<Texture> GetTexture(std::string_view name) const {
    return Get(textures, name, std::shared_ptr<Texture>());
  }

  Map<float> floats;
  Map<Vec4> vectors;
  Map<Color> colors;
  Map<std::shared_ptr<Texture>> textures;
  Map<Mat4> matrices;

 private:
  template <class Value>
  static Value Get(const Map<Value>& map, std::string_view name, Value otherwise) {
    const auto found = map.find(name);
    return found == map.end() ? otherwise : found->second;
  }
};

}  // namespace sandfin
