// What everything under water shares: light, caustics and the fading into the distance. All but
// the caustics is worked out for each vertex, which a software driver needs.

varying vec3 vLit;        // The surface's colour, lit and faded.
varying vec3 vCaustic;    // What a caustic adds to that at its brightest.
varying vec4 vCausticUv;  // Two layers of the pattern, which drift against each other.

#ifdef VERTEX

uniform float _Time;
uniform vec3 _CameraPosition;
uniform vec3 _SunDirection;
uniform vec3 _SunColor;
uniform vec3 _SkyLight;
uniform vec3 _GroundLight;
uniform mat4 _LampPlaces;
uniform mat4 _LampColors;
uniform vec3 _SandColor;
uniform vec3 _WaterColor;
uniform vec4 _EdgeColor;
uniform vec2 _Fade;
uniform vec3 _CausticColor;
uniform float _CausticScale;

vec3 LightAt(vec3 world, vec3 normal) {
  vec4 x = _LampPlaces[0] - world.x;
  vec4 y = _LampPlaces[1] - world.y;
  vec4 z = _LampPlaces[2] - world.z;
  vec4 near = max(1.0 - (x * x + y * y + z * z) * _LampPlaces[3], 0.0);
  return mix(_GroundLight, _SkyLight, normal.y * 0.5 + 0.5) +
         _SunColor * max(dot(normal, _SunDirection), 0.0) + (_LampColors * (near * near)).rgb;
}

// The colour of the water in front of a point, and how much of the point it hides. It needs
// gl_Position.
vec4 WaterBefore(vec3 world) {
  float far = clamp((distance(world, _CameraPosition) - _Fade.x) * _Fade.y, 0.0, 1.0);
  vec2 screen = gl_Position.xy / max(gl_Position.w, 0.01);
  float edge = min(dot(screen, screen) * 0.5, 1.0);
  return vec4(mix(_WaterColor, _EdgeColor.rgb, edge), mix(far, 1.0, edge * _EdgeColor.a));
}

// Places the vertex and fills in the varyings, and gives the share of the colour that gets through.
// `murk` scales the fading: below 1 it keeps what matters to the player clear.
float Submerge(vec3 world, vec3 normal, vec3 albedo, vec3 shine, float murk) {
  gl_Position = _ViewProjection * vec4(world, 1.0);
  vec4 water = WaterBefore(world);
  float clear = 1.0 - water.a * murk;
  vLit = mix(water.rgb, albedo * LightAt(world, normal) + shine, clear);
  vCaustic = _CausticColor * (albedo * 0.7 + 0.3) * clamp(normal.y + 0.2, 0.0, 1.0) * clear;

  vec2 place = world.xz + 0.35 * sin(world.zx * 0.45 + _Time * vec2(0.9, 0.7));
  place *= _CausticScale;
  vCausticUv = vec4(place + _Time * vec2(0.015, 0.01), place.yx * -0.8 + _Time * vec2(0.02, -0.005));
  return clear;
}

// How closely the view grazes the surface, from 0 to 1.
float Rim(vec3 world, vec3 normal) {
  float graze = 1.0 - abs(dot(normal, normalize(_CameraPosition - world)));
  return graze * graze;
}

float Glint(vec3 world, vec3 normal, float sharpness) {
  vec3 between = normalize(normalize(_CameraPosition - world) + _SunDirection);
  return pow(max(dot(normal, between), 0.0), sharpness);
}

#else

uniform sampler2D _CausticTex;

// From the red of the pattern's two layers: brightest where their lines cross.
vec3 Caustic(float first, float second) {
  return vCaustic * (first * (0.35 + second) + 0.2 * second);
}

vec3 Caustic() {
  return Caustic(texture(_CausticTex, vCausticUv.xy).r, texture(_CausticTex, vCausticUv.zw).r);
}

#endif
