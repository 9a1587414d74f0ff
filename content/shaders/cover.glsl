// The vertex stage of a shader that covers its whole target.

varying vec2 vUv;

#ifdef VERTEX

void main() {
  vUv = aUv;
  gl_Position = vec4(aPosition, 1.0);
}

#else

// The texel that lies under this pixel, for a texture of the target's size.
vec4 TexelOf(sampler2D picture) { return texelFetch(picture, ivec2(gl_FragCoord.xy), 0); }

#endif
