#pragma once

#include <deque>

#include "engine/render/renderer.h"

namespace sandfin {

/// A ribbon through points that always faces the camera. Its texture's u runs along it. Without a
/// material it is plainly coloured.
class RibbonRenderer : public Renderer {
 public:
  static void Describe(Type<RibbonRenderer>& type);

  Bounds WorldBounds() const override;
  void Draw(const Camera& camera) override;

  float startWidth = 0.1F;
  float endWidth = 0.1F;
  Color startColor = kWhite;
  Color endColor = kWhite;

 protected:
  virtual std::vector<Vec3> WorldPoints() const = 0;
};

class LineRenderer : public RibbonRenderer {
 public:
  static void Describe(Type<LineRenderer>& type);

  std::vector<Vec3> points;
  bool useWorldSpace = true;

 protected:
  std::vector<Vec3> WorldPoints() const override;
};

/// A ribbon that starts at its object and follows where that has been.
class TrailRenderer : public RibbonRenderer {
 public:
  static void Describe(Type<TrailRenderer>& type);

  void Clear() { _marks.clear(); }

  void OnLateFrame() override;
  void OnDisable() override;

  float time = 0.5F;  ///< Seconds that a point stays.
  float minDistance = 0.25F;
  bool emitting = true;

 protected:
  std::vector<Vec3> WorldPoints() const override;

 private:
  struct Mark {
    Vec3 position;
    double time;
  };

  std::deque<Mark> _marks;  ///< Newest first.
};

}  // namespace sandfin
