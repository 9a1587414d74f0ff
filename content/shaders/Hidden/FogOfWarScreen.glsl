// The fog over a camera's picture, as a colour and its cover, usually drawn into a small target that
// is then laid over the scene. A STYLE keyword says how its cells look.

#include "cover.glsl"

#if defined(FRAGMENT)

uniform sampler2D _CameraDepthTexture;
uniform mat4 _FoWInverseView;
uniform mat4 _FoWInverseProj;
uniform float _Time;

uniform sampler2D _FogTex;  // Red is the fog now, and green the thinnest that it has been.
uniform vec2 _FogTextureSize;
uniform float _MapSize;
uniform vec2 _MapOffset;
uniform vec2 _FogHeightRange;
uniform float _OutsideFogStrength;
uniform float _PartialFogAmount;

uniform vec4 _MainFogColor;
uniform sampler2D _FogColorTex;
uniform vec2 _FogColorTexScale;  // Repeats in a unit, and the height at which it lies.

// What this pixel shows at a depth: the place on the map's plane, and the height above that.
vec3 PlaceAt(float depth) {
  vec4 view = _FoWInverseProj * vec4(vec3(vUv, depth) * 2.0 - 1.0, 1.0);
  vec3 world = (_FoWInverseView * (view / view.w)).xyz;
#if defined(PLANE_XY)
  return world;
#elif defined(PLANE_YZ)
  return world.yzx;
#else
  return world.xzy;
#endif
}

// A slow swirl of up to about a unit.
vec2 Current(vec2 place) {
  return 0.6 * sin(place.yx * 0.43 + _Time * vec2(0.5, -0.4) + sin(place * 0.27)) +
         0.3 * sin(place.yx * 1.1 - place * 0.5 + _Time * vec2(-0.8, 0.7));
}

vec2 FogIn(vec2 cell) { return textureLod(_FogTex, (cell + 0.5) / _FogTextureSize, 0.0).rg; }

float CoverAt(vec2 place) {
  vec2 share = (place - _MapOffset) / _MapSize + 0.5;
  if (share != clamp(share, 0.0, 1.0)) return _OutsideFogStrength;
  vec2 cell = share * (_FogTextureSize - 1.0);
#if defined(STYLE_SOFT)
  cell += Current(place) * 0.6;
  vec2 reach = vec2(0.85, 0.35);
  vec2 across = vec2(-reach.y, reach.x);
  vec2 fog = FogIn(cell + reach) + FogIn(cell - reach) + FogIn(cell + across) + FogIn(cell - across);
  fog = smoothstep(0.0, 4.0, fog);
#elif defined(STYLE_SDF)
  vec2 fog = smoothstep(0.45, 0.55, FogIn(cell));
#else
  vec2 fog = FogIn(cell);
#endif
  return mix(fog.r * _PartialFogAmount, 1.0, min(fog.r, fog.g));
}

vec3 Pattern() {
#if defined(FOG_TEXTURED_SCREEN)
  return textureLod(_FogColorTex, vUv, 0.0).rgb;
#elif defined(FOG_TEXTURED_WORLD)
  vec3 near = PlaceAt(0.0);
  vec3 way = PlaceAt(0.5) - near;
  vec2 place = near.xy + way.xy * (_FogColorTexScale.y - near.z) / way.z;
#ifdef STYLE_SOFT
  place += Current(place * 0.6) * 2.0;
#endif
  return textureLod(_FogColorTex, place * _FogColorTexScale.x, 0.0).rgb;
#else
  return vec3(1.0);
#endif
}

void main() {
  float depth = textureLod(_CameraDepthTexture, vUv, 0.0).r;
  vec3 place = PlaceAt(depth);
  float cover = CoverAt(place.xy);
  if (place.z < _FogHeightRange.x || place.z > _FogHeightRange.y) cover = 0.0;
#ifndef FOGFARPLANE
  if (depth == 1.0) cover = 0.0;
#endif
  fragColor = vec4(_MainFogColor.rgb * Pattern(), cover * _MainFogColor.a);
}

#endif
