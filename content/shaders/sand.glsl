// The seabed. The green of the water's pattern holds its ripples.

#include "water.glsl"

varying vec2 vRippleUv;
varying vec3 vRipple;

#ifdef VERTEX

uniform float _RippleSize;
uniform float _RippleDepth;

void main() {
  vec3 world = (_Model * vec4(aPosition, 1.0)).xyz;
  // Vertex colours are halved, so that they can lighten the sand as well as darken it.
  vec3 albedo = _SandColor * aColor.rgb * 2.0;
  float clear = Submerge(world, aNormal, albedo, vec3(0.0), 1.0);
  vRippleUv = (world.xz + aUv) / _RippleSize;
  vRipple = vLit * vec3(1.1, 1.0, 0.85) * _RippleDepth * aColor.a * clear;
}

#else

void main() {
  float ripple = texture(_CausticTex, vRippleUv).g - 0.5;
  fragColor = vec4(vLit + vRipple * ripple + Caustic(), 1.0);
}

#endif
