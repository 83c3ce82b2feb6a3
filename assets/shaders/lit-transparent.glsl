// Lit surfaces seen through (glass, an item floating under the finger): blended over what is behind, no shadows.
#pragma blend alpha
#pragma zwrite off
#pragma shadows off
#pragma queue 3000
#pragma property _Alpha 0.5
#pragma untextured on
#include "common.glsl"
#include "lighting.glsl"
#include "lit-body.glsl"
