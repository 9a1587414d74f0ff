/*
 * Copies what a report needs out of an asset and lays it out in columns. The constructors take the
 * fields that `Identity` compares and `Details` prints, and the two number helpers format counts
 * and sizes for the start of a line and for the summary.
 */
#include "debug/assets/asset_info.h"

#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "framework/utility/text_helpers.h"

namespace sandfin::AssetLogger {

// Only a plus or "±" is added here, so the text of a negative number must bring its own minus. As
// a difference, 5 with the text "5 x" becomes "+5 x" in red; a fall is white and no change is
// grey. The padding goes inside the colour tag, so the tag's letters do not count towards the
// width.
std::string GetNumberString(std::int64_t number, std::string text, int width, bool asDiff) {
  if (!asDiff) return Format("{:>{}}", text, width);
  if (number >= 0) text = (number > 0 ? "+" : "±") + text;
  const char* colour = number > 0 ? "FF0000" : number < 0 ? "FFFFFF" : "7F7F7F";
  return Format("<color=#{}>{:>{}}</color>", colour, text, width);
}

std::string MemoryText(std::int64_t bytes) { return Utils::MemSizeToString(bytes, "0.0", 2); }

AssetInfo_Texture::AssetInfo_Texture(const Texture& texture)
    : AssetInfo(texture),
      _type(texture.GetType().Name()),
      _dimensions(texture.Size()),
      _format(texture.FormatName()) {}

std::string AssetInfo_Texture::Details() const {
  return Format("{:<14} {:>4}*{:<4} format: {:<14} {}", _type, _dimensions.x, _dimensions.y,
                _format, NameString());
}

AssetInfo_AudioClip::AssetInfo_AudioClip(const AudioClip& clip)
    : AssetInfo(clip), _length(clip.Length()), _channels(clip.Channels()) {}

std::string AssetInfo_AudioClip::Details() const {
  return Format("length: {:<6} channels: {} loadType: {:<18} {}", FormatUpTo(_length, 2), _channels,
                _loadType, NameString());
}

AssetInfo_Mesh::AssetInfo_Mesh(const Mesh& mesh)
    : AssetInfo(mesh), _vertexCount(mesh.VertexCount()) {}

std::string AssetInfo_Mesh::Details() const {
  return Format("vertexCount: {:<5} subMeshCount: {:<4} {}", _vertexCount, _subMeshCount,
                NameString());
}

// A material without a shader has an empty shader name and no passes, which also sets its group
// apart from those with one.
AssetInfo_Material::AssetInfo_Material(const Material& material)
    : AssetInfo(material),
      _shader(material.shader ? material.shader->Name() : ""),
      _passCount(material.shader ? 1 : 0) {}

// The name stands before the shader here, so it is padded too; one of more than 50 characters
// pushes the shader to the right.
std::string AssetInfo_Material::Details() const {
  return Format("passCount: {:<2} {:<50} shader: {}", _passCount, NameString(), _shader);
}

}  // namespace sandfin::AssetLogger
