// Opaque, unlit.
#pragma batch on
#include "common.glsl"
#include "unlit-body.glsl"
