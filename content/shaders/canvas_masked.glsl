// A canvas graphic seen through a mask: a soft-edged rectangle and a nine-sliced shape.
// Rectangles are (min, max) and borders (left, bottom, right, top), in the mask's own space.

varying vec2 vUv;
varying vec4 vColor;
varying highp vec2 vInMask;

#ifdef VERTEX

uniform mat4 _WorldToMask;

void main() {
  vUv = aUv;
  vColor = aColor;
  vInMask = (_WorldToMask * vec4(aPosition, 1.0)).xy;
  gl_Position = _ViewProjection * vec4(aPosition, 1.0);
}

#else

uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform vec4 _MaskOpening;
uniform vec4 _MaskSoftness;
uniform vec4 _MaskPicture;
uniform vec4 _MaskBorder;
uniform vec4 _MaskUvBorder;

vec2 ramp(vec2 from, vec2 to) {
  return clamp((vInMask - from) / max(to - from, 0.001), 0.0, 1.0);
}

void main() {
  vec4 middle = _MaskPicture + vec4(_MaskBorder.xy, -_MaskBorder.zw);
  vec2 uv = ramp(_MaskPicture.xy, middle.xy) * _MaskUvBorder.xy +
            ramp(middle.xy, middle.zw) * (1.0 - _MaskUvBorder.xy - _MaskUvBorder.zw) +
            ramp(middle.zw, _MaskPicture.zw) * _MaskUvBorder.zw;
  vec2 depth = min(vInMask - _MaskOpening.xy, _MaskOpening.zw - vInMask);
  vec2 edge = clamp(depth / _MaskSoftness.xy, 0.0, 1.0);

  fragColor = texture(_MainTex, vUv) * vColor;
  fragColor.a *= edge.x * edge.y * texture(_MaskTex, uv).a;
}

#endif
