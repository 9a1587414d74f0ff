// Adds what is visible to what has been explored.

#include "cover.glsl"

#ifdef FRAGMENT

uniform sampler2D _VisibleTex;
uniform sampler2D _PartialTex;

void main() { fragColor = vec4(min(TexelOf(_VisibleTex).r, TexelOf(_PartialTex).r)); }

#endif
