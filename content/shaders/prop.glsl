// Vertex-coloured things under water.
// SWAY bends them in the current, by vertex alpha. GLOW makes them shine by themselves, and GOLD
// makes them glitter.

#include "water.glsl"

#ifdef VERTEX

uniform vec4 _Color;
uniform float _Sway;
uniform float _Murk;

void main() {
  vec3 world = (_Model * vec4(aPosition, 1.0)).xyz;
  vec3 normal = normalize(mat3(_Model) * aNormal);
  vec3 albedo = aColor.rgb * _Color.rgb;
  vec3 shine = vec3(0.0);

#ifdef SWAY
  float phase = _Time * 1.4 + world.x * 0.35 + world.z * 0.25 - world.y * 0.5;
  float bend = aColor.a * _Sway * (1.0 + 0.35 * world.y);
  world.xz += vec2(sin(phase), 0.6 * cos(phase * 0.75)) * bend;
#endif
#ifdef TWO_SIDED
  // Light gets through what is thin, so both sides look like the upper one.
  normal = normalize((normal.y < 0.0 ? -normal : normal) + vec3(0.0, 0.6, 0.0));
#endif
#ifdef GLOW
  shine = albedo * (1.0 + 0.16 * normal.y + 0.12 * sin(_Time * 2.0 + world.x * 0.6 + world.z * 0.4));
  albedo = vec3(0.0);
#endif
#ifdef GOLD
  float sweep = pow(max(sin(_Time * 2.4 - world.x * 0.9 - world.z * 0.6), 0.0), 16.0);
  shine = albedo * (0.62 + 0.15 * normal.y) +
          vec3(1.0, 0.92, 0.65) * (0.3 * Glint(world, normal, 14.0) + 0.4 * sweep);
  albedo *= 0.3;
#endif

  Submerge(world, normal, albedo, shine, _Murk);
}

#elif defined(GLOW) || defined(GOLD)

void main() { fragColor = vec4(vLit, 1.0); }

#else

// One layer of caustics is enough on what is small or steep.
void main() { fragColor = vec4(vLit + Caustic(texture(_CausticTex, vCausticUv.xy).r, 0.35), 1.0); }

#endif
