// One revealer's shape, as src/game/fog/shape.cpp works it out; the blending keeps the minimum.
// Places and lengths come as shares of the map's width.

#ifdef VERTEX

void main() { gl_Position = _ViewProjection * (_Model * vec4(aPosition, 1.0)); }

#else

uniform vec2 _HalfPixelSize;
uniform vec2 _CenterPosition;
uniform vec2 _EyePosition;
uniform vec2 _EyeForward;
uniform float _ForwardAngle;
uniform float _Brightness;
uniform vec2 _Size;    // Of a circle: its radius, and the share at which it starts to fade.
uniform float _Angle;  // Directions whose dot product with the facing is no more are out of view.
uniform sampler2D _MainTex;

uniform sampler2D _LineOfSightTex;
uniform vec2 _LineOfSightTexSize;  // The share of that texture which is in use.
uniform vec4 _LineOfSightValues;   // The range, the arc's ends, and whether outside it is seen.
uniform float _LineOfSightAntiAliasing;

float Cells(float share) { return share * 0.5 / _HalfPixelSize.x; }
vec2 Cells(vec2 share) { return share * 0.5 / _HalfPixelSize.x; }

int SightWidth() {
  return int(round(_LineOfSightTexSize.x * float(textureSize(_LineOfSightTex, 0).x)));
}

float Ray(float index) {
  return texelFetch(_LineOfSightTex, ivec2(int(index) % SightWidth(), 0), 0).r;
}

bool CanSee(vec2 offset) {
#if defined(LINE_OF_SIGHT_RAYS)
  float angle = offset == vec2(0.0) ? 0.0 : degrees(atan(offset.x, offset.y));
  float arc = _LineOfSightValues.z - _LineOfSightValues.y;
  float count = float(SightWidth());
  float index = mod(angle - _LineOfSightValues.y, 360.0) / arc * (count - 1.0);
  if (arc <= 0.0 || index >= count) return _LineOfSightValues.w > 0.5;
  float share = _LineOfSightAntiAliasing > 0.5 ? mix(Ray(index), Ray(index + 1.0), fract(index))
                                               : Ray(roundEven(index));
  return length(offset) < share * Cells(_LineOfSightValues.x);
#elif defined(LINE_OF_SIGHT_CELLS)
  ivec2 at = ivec2(offset) + SightWidth() / 2;
  if (min(at.x, at.y) < 0 || max(at.x, at.y) >= SightWidth()) return false;
  return texelFetch(_LineOfSightTex, at, 0).a > 0.5;
#else
  return true;
#endif
}

// How much of the brightness reaches a cell that lies this far from the centre.
float Strength(vec2 offset) {
#if defined(SHAPE_CIRCLE)
#ifndef LINE_OF_SIGHT_CELLS
  if (length(offset) >= roundEven(Cells(_Size.x))) return 0.0;
#endif
  if (_Angle > -0.99 && dot(offset, _EyeForward) <= _Angle * length(offset)) return 0.0;
  float far = length(offset) / Cells(_LineOfSightValues.x);
  if (far < _Size.y || _Size.y == 1.0) return 1.0;
  return 1.0 - clamp((far - _Size.y) / (1.0 - _Size.y), 0.0, 1.0);
#elif defined(SHAPE_BOX)
  float s = sin(_ForwardAngle);
  float c = cos(_ForwardAngle);
  vec2 uv = mat2(c, s, -s, c) * offset / Cells(_Size) + 0.5;
  if (min(uv.x, uv.y) < 0.0 || max(uv.x, uv.y) >= 1.0) return 0.0;
  return textureLod(_MainTex, uv, 0.0).a;
#else
  return 1.0;
#endif
}

void main() {
  vec2 cell = floor(gl_FragCoord.xy);
  bool isSeen = CanSee(cell - round(Cells(_EyePosition)));
  float fog = isSeen ? 1.0 - _Brightness * Strength(cell - Cells(_CenterPosition)) : 1.0;
  fragColor = vec4(floor(fog * 255.0) / 255.0);
}

#endif
