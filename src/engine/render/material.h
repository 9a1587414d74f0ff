#pragma once

#include "engine/render/property_block.h"
#include "engine/render/shader.h"

namespace sandfin {

enum class Blend { Opaque, Alpha, Premultiplied, Additive, Multiply, Minimum };

/// Seen from the front, a triangle's corners run clockwise.
enum class Cull { Back, Front, None };

/// What a draw does to the stencil buffer where it passes the test.
enum class StencilWrite { Keep, Increment, Decrement };

struct RenderState {
  static void Describe(Type<RenderState>& type);

  /// Blended, two-sided and blind to depth, as for screens.
  static constexpr RenderState Flat() { return {Blend::Alpha, Cull::None, false, false}; }

  bool operator==(const RenderState&) const = default;

  Blend blend = Blend::Opaque;
  Cull cull = Cull::Back;
  bool depthTest = true;
  bool depthWrite = true;
  bool colorWrite = true;

  /// When set, draws only where the stencil buffer, which cameras clear to 0, holds this value.
  std::optional<int> stencilEquals;
  StencilWrite stencilWrite = StencilWrite::Keep;
};

/// A shader with its properties, keywords and state.
class Material : public Asset, public PropertyBlock {
 public:
  static void Describe(Type<Material>& type);

  /// Queues from this one on are drawn from back to front.
  static constexpr int kTransparentQueue = 3000;

  Material() = default;
  explicit Material(std::shared_ptr<Shader> shader) : shader(std::move(shader)) {}

  std::shared_ptr<Material> Copy() const;

  /// A keyword that is on is a defined macro in the shader.
  void SetKeyword(const std::string& keyword, bool on);
  bool HasKeyword(std::string_view keyword) const;

  std::shared_ptr<Shader> shader;
  std::vector<std::string> keywords;
  RenderState state;
  int queue = 2000;  ///< Lower queues are drawn first.
};

}  // namespace sandfin
