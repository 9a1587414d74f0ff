// A sticker of the album. _Mask is the strength of a glint that sweeps over one that is ready.

varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX

void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = _ViewProjection * vec4(aPosition, 1.0);
}

#else

uniform sampler2D _MainTex;
uniform float _Mask;
uniform highp float _Time;

void main() {
  float band = (vUv.x + vUv.y) * 0.5 - (fract(_Time * 0.6) * 1.8 - 0.4);
  float glint = 1.0 - smoothstep(0.04, 0.14, abs(band));
  fragColor = texture(_MainTex, vUv) * vColor;
  fragColor.rgb = mix(fragColor.rgb, vec3(1.0, 0.98, 0.85), _Mask * 1.5 * glint);
}

#endif
