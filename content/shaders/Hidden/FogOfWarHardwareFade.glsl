// Moves what the fog showed last towards what is visible now.

#include "cover.glsl"

#ifdef FRAGMENT

uniform sampler2D _VisibleTex;
uniform sampler2D _LastVisibleTex;
uniform float _FadeAmount;

void main() {
  float last = TexelOf(_LastVisibleTex).r;
  fragColor = vec4(clamp(TexelOf(_VisibleTex).r, last - _FadeAmount, last + _FadeAmount));
}

#endif
