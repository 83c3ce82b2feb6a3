// Opaque lit surfaces: the world's furniture, walls and items.
#pragma batch on
#pragma untextured on
#include "common.glsl"
#include "lighting.glsl"
#include "lit-body.glsl"
