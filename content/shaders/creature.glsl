// Animals. _AlertAmount flushes them with _AlertColor, and _Transparency, where 1 is solid, fades
// them.

#include "water.glsl"

#ifdef VERTEX

uniform vec4 _Color;
uniform vec3 _AlertColor;
uniform float _AlertAmount;
uniform float _Murk;

void main() {
  vec3 world = (_Model * vec4(aPosition, 1.0)).xyz;
  vec3 normal = normalize(mat3(_Model) * aNormal);
  vec3 albedo = aColor.rgb * _Color.rgb;
  // A little light of their own keeps their colours true in the deep.
  vec3 shine = albedo * 0.3 + _SkyLight * (0.22 * Rim(world, normal) + 0.2 * Glint(world, normal, 20.0));
  Submerge(world, normal, albedo * 0.72, shine, _Murk);
  vLit = mix(vLit, _AlertColor, 0.75 * _AlertAmount);
}

#else

uniform float _Transparency;

void main() {
  if (_Transparency < 0.01) discard;
  fragColor = vec4(vLit + Caustic(texture(_CausticTex, vCausticUv.xy).r, 0.35), _Transparency);
}

#endif
