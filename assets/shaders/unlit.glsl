// Opaque, unlit.
#pragma batch on
#pragma untextured on
#include "common.glsl"
#include "unlit-body.glsl"
