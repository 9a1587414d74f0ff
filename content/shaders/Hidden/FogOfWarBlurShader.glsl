// Softens the fog texture: GAUSSIAN3, GAUSSIAN5, or ANTIALIAS, which only rounds off corners.

#include "cover.glsl"

#ifdef FRAGMENT

uniform sampler2D _MainTex;

vec4 Neighbour(int x, int y) {
  ivec2 at = ivec2(gl_FragCoord.xy) + ivec2(x, y);
  return texelFetch(_MainTex, clamp(at, ivec2(0), textureSize(_MainTex, 0) - 1), 0);
}

#ifdef ANTIALIAS

void main() {
  vec4 middle = Neighbour(0, 0);
  vec4 acrossX = (Neighbour(-1, 0) + Neighbour(1, 0)) * 0.5 - middle;
  vec4 acrossY = (Neighbour(0, -1) + Neighbour(0, 1)) * 0.5 - middle;
  // Along a straight edge one of the two is zero.
  fragColor = middle + sign(acrossX + acrossY) * min(abs(acrossX), abs(acrossY)) * 0.75;
}

#else

#ifdef GAUSSIAN5
const int kReach = 2;
const vec3 kWeights = vec3(6.0, 4.0, 1.0) / 16.0;
#else
const int kReach = 1;
const vec3 kWeights = vec3(2.0, 1.0, 0.0) / 4.0;
#endif

void main() {
  fragColor = vec4(0.0);
  for (int y = -kReach; y <= kReach; ++y) {
    for (int x = -kReach; x <= kReach; ++x) {
      fragColor += Neighbour(x, y) * kWeights[abs(x)] * kWeights[abs(y)];
    }
  }
}

#endif
#endif
