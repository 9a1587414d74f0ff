/*
 * Runs over the splitter's present characters each frame and bends them onto an arc by moving
 * their mesh children.
 */
#include "ui/text_effects/text_transformer.h"

namespace sandfin {

void TextTransformer::OnFrame() {
  if (!_textSplitter) return;
  for (const auto& character : _textSplitter->_pCharacters()) TransformCharacter(*character);
}

void TextTransformer_Arc::Describe(Type<TextTransformer_Arc>& type) {
  type.Field("_radius", &TextTransformer_Arc::_radius);
}

// Reads the character's place but writes only to its mesh, so repeated frames do not add up. With
// a radius of 500, x = 785 is about a quarter circle: the mesh lands near (500, -500), turned by
// -90 degrees.
void TextTransformer_Arc::TransformCharacter(TextSplitterCharacter& character) {
  const Vec3 place = character.GetTransform().LocalPosition();
  const float radius = _radius + place.y;
  if (radius == 0) return;
  const float angle = place.x / radius;
  const Vec3 onArc(std::sin(angle) * radius, std::cos(angle) * radius - _radius, 0);

  Transform& mesh = character._pCharacterMesh()->GetTransform();
  mesh.SetPosition(GetTransform().TransformPoint(onArc));
  mesh.SetLocalEulerAngles({0, 0, -angle * kRadToDeg});
}

}  // namespace sandfin
