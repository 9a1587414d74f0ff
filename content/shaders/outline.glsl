// Swells a mesh on the screen by _Swell, in clip units. Only its back faces are drawn.

#ifdef VERTEX

uniform vec2 _Swell;

void main() {
  mat4 toClip = _ViewProjection * _Model;
  gl_Position = toClip * vec4(aPosition, 1.0);
  vec2 outwards = (toClip * vec4(aNormal, 0.0)).xy / _Swell;
  gl_Position.xy += outwards / max(length(outwards), 1e-4) * _Swell * gl_Position.w;
}

#else

uniform vec4 _Color;

void main() { fragColor = _Color; }

#endif
