// The fog texture: what is visible in red, and what has been explored in green.

#include "cover.glsl"

#ifdef FRAGMENT

uniform sampler2D _VisibleTex;
uniform sampler2D _PartialTex;

void main() { fragColor = vec4(TexelOf(_VisibleTex).r, TexelOf(_PartialTex).r, 0.0, 1.0); }

#endif
