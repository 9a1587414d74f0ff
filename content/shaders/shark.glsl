// The shark. _SkinTex covers it fully at a _SkinAmount of 0.5. As _BlendAmount rises, the sand's
// colour creeps over it in patches until little but its outline and its eyes are left.

#include "water.glsl"

varying vec2 vUv;
varying vec3 vBody;
varying vec3 vLight;  // What multiplies the body's colour; vLit holds what is added to it.
varying vec3 vHidden;
varying vec2 vPlace;

#ifdef VERTEX

uniform vec3 _AlertColor;
uniform float _AlertAmount;
uniform float _Murk;

void main() {
  vec3 world = (_Model * vec4(aPosition, 1.0)).xyz;
  vec3 normal = normalize(mat3(_Model) * aNormal);
  float rim = Rim(world, normal);

  Submerge(world, normalize(normal + vec3(0.0, 0.9, 0.0)), _SandColor * (1.0 - 0.55 * rim), vec3(0.0), 1.0);
  vHidden = vLit;

  vec3 shine = _SkyLight * (0.25 * rim + 0.25 * Glint(world, normal, 24.0));
  float clear = Submerge(world, normal, vec3(0.0), shine, _Murk);
  vLight = (LightAt(world, normal) * 0.75 + 0.3) * clear * (1.0 - 0.75 * _AlertAmount);
  vLit += _AlertColor * 0.75 * _AlertAmount;
  vCaustic *= 2.2;
  vUv = aUv;
  vBody = aColor.rgb;
  vPlace = aPosition.xz * 0.22;
}

#else

uniform sampler2D _SkinTex;
uniform float _SkinAmount;
uniform float _BlendAmount;

void main() {
  vec3 body = mix(vBody, texture(_SkinTex, vUv).rgb, min(1.0, 2.0 * _SkinAmount)) * vLight + vLit;
  vec4 pattern = texture(_CausticTex, vPlace);
  // The inked parts, such as the pupils, stay out of the sand: that is how a player finds it.
  float ink = 1.0 - smoothstep(0.2, 0.35, max(vBody.r, max(vBody.g, vBody.b)));
  float covered = smoothstep(0.0, 0.3, _BlendAmount * 1.3 - pattern.b) * (1.0 - ink);
  vec3 hidden = vHidden * (1.02 - 0.14 * pattern.r);
  fragColor = vec4(mix(body, hidden, covered * 0.88) + Caustic(), 1.0);
}

#endif
