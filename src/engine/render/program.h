#pragma once

#include "engine/render/graphics.h"

namespace sandfin {

/// One compiled variant of a shader.
class Program {
 public:
  /// The text of each stage, as the driver is given it.
  struct Stages {
    std::string vertex;
    std::string fragment;

    bool operator==(const Stages&) const = default;
  };

  static Stages StagesOf(const std::string& source, const std::vector<std::string>& keywords);

  /// Compiles and links both stages into `program`, on any thread with a context, and keeps
  /// nothing. Throws `DataError` with the compiler's message.
  static void Build(unsigned program, const Stages& stages);

  /// Throws `DataError` with the compiler's message.
  Program(const std::string& source, const std::vector<std::string>& keywords);
  ~Program();
  Program(const Program&) = delete;

  /// Selects it, and gives every uniform its value.
  void Use(const Material& material, const DrawOptions& options);

  std::int64_t LastUsedFrame() const { return _lastUsedFrame; }

 private:
  struct Uniform {
    std::string name;
    unsigned type;
    int location;
    int unit = 0;   ///< Of a sampler.
    Mat4 value{0};  ///< What the program holds; anything smaller is in the first column.
  };

  void ListUniforms();
  static void Set(Uniform& uniform, const Mat4& value);

  unsigned _handle = 0;
  std::vector<Uniform> _uniforms;
  std::int64_t _lastUsedFrame = 0;
};

}  // namespace sandfin
