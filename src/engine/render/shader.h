#pragma once

#include <map>

#include "engine/scene/content.h"

namespace sandfin {

class Program;

/// A GLSL file that holds both stages; see docs/rendering.md. Each set of keywords is compiled when
/// first drawn with. A bad file is logged once and draws magenta.
class Shader : public Asset {
 public:
  Shader(std::string path, std::string source);
  ~Shader() override;

  static std::shared_ptr<Shader> FromFile(const std::string& path);

  /// The shader of "shaders/NAME.glsl", or none, without a message.
  static std::shared_ptr<Shader> Find(std::string_view name);

  /// False when it does not compile. With no context there is nothing to object, so it is true.
  bool IsSupported(const std::vector<std::string>& keywords = {});

  /// For the renderer.
  Program& Variant(const std::vector<std::string>& keywords);

  /// Frees the variants that the last frame did not draw, as when a scene has loaded. The driver
  /// keeps the machine code of each, and of each state that it was drawn in, for as long as the
  /// variant lives, and a shader that outlives a scene would keep all of that scene's. One that is
  /// drawn again is made anew, from the binary that the run has kept.
  static void ReleaseHiddenVariants();

  /// Its text, with what it includes, as each variant is compiled from it.
  const std::string& Source() const { return _source; }

  /// The files of its source: its own, then those it includes, in the order they are read.
  const std::vector<std::string>& Files() const { return _files; }

  std::size_t MemorySize() const override { return sizeof(*this) + _source.size(); }

 private:
  std::string _path;
  std::string _source;
  std::vector<std::string> _files;
  std::map<std::vector<std::string>, std::unique_ptr<Program>> _variants;
  bool _isBroken = false;
};

}  // namespace sandfin
