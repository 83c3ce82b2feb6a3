// Opaque, unlit.
#include "common.glsl"
#include "unlit-body.glsl"
