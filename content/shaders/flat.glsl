// Vertex colour times a texture times _Color, with no light and no water.

varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX

uniform vec4 _Color;

void main() {
  vUv = aUv;
  vColor = aColor * _Color;
  gl_Position = _ViewProjection * (_Model * vec4(aPosition, 1.0));
}

#else

uniform sampler2D _MainTex;

void main() {
  fragColor = texture(_MainTex, vUv) * vColor;
#ifdef ALPHA_CLIP
  if (fragColor.a < 0.5) discard;
#endif
}

#endif
