#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_mesh.h"

namespace sandfin {

class Material;
class Texture;

/// Something that a canvas draws and that the pointer can hit; one to an object. Its mesh is kept
/// until its rectangle or content changes: moving, fading and tinting rebuild nothing.
class Graphic : public RectComponent {
 public:
  static void Describe(Type<Graphic>& type);

  /// Has the mesh built again before it is next drawn.
  void MarkMeshDirty() { _isMeshDirty = true; }

  /// The mesh, built now if it is out of date.
  const UiMesh& CurrentMesh();

  /// The picture for the mesh when one unit of it covers this many pixels; none draws plain white.
  virtual std::shared_ptr<Texture> TextureFor(float /*pixelsPerUnit*/) { return nullptr; }

  /// What the mesh's colours are multiplied by.
  virtual Color Tint() const { return color * stateTint; }

  /// Whether the mesh, when last textured, is a solid rectangle that hides what is behind it.
  virtual bool IsOpaque() const { return false; }

  void OnFieldsChanged() override;

  Color color = kWhite;
  Color stateTint = kWhite;  ///< Set by the button that is pressed or disabled.
  bool raycastTarget = true;
  bool maskable = true;                ///< When false, the masks above it do not cut it.
  Padding raycastPadding;              ///< Negative values make a small target easier to hit.
  std::shared_ptr<Material> material;  ///< None is the canvas's own.

 protected:
  /// Fills an empty mesh, leaving out `color`.
  virtual void BuildMesh(UiMesh& mesh) = 0;

  /// For changes that nothing announces; asked once a frame.
  virtual bool IsMeshStale() const { return false; }

 private:
  UiMesh _mesh;
  Rect _meshRect;
  bool _isMeshDirty = true;
};

}  // namespace sandfin
