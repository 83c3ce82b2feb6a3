// Opaque lit surfaces: the world's furniture, walls and items.
#include "common.glsl"
#include "lighting.glsl"
#include "lit-body.glsl"
