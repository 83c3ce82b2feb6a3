// World sprites and lines: unlit, blended, seen from both sides.
#pragma blend alpha
#pragma zwrite off
#pragma cull off
#pragma shadows off
#pragma queue 3000
#pragma untextured on
#include "common.glsl"
#include "unlit-body.glsl"
