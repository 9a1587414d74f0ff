#pragma once

#include "engine/canvas/graphic.h"

namespace sandfin {

/// Draws a texture as it is, such as a render texture or a repeating pattern.
class RawImage : public Graphic {
 public:
  static void Describe(Type<RawImage>& type);

  Rect UvRect() const { return _uvRect; }
  void SetUvRect(Rect uvRect);

  std::shared_ptr<Texture> TextureFor(float pixelsPerUnit) override;

  std::shared_ptr<Texture> texture;

 protected:
  void BuildMesh(UiMesh& mesh) override;

 private:
  Rect _uvRect{0, 0, 1, 1};
};

/// Draws a mesh that code hands it, such as a copy of a text's.
class MeshGraphic : public RawImage {
 public:
  MeshGraphic() { raycastTarget = false; }

  void SetMesh(UiMesh mesh);

 protected:
  void BuildMesh(UiMesh& mesh) override { mesh = _given; }

 private:
  UiMesh _given;
};

}  // namespace sandfin
