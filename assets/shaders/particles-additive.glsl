// World particles that light up what is behind them (sparkles, glows): added, tested against depth, not writing it.
#pragma blend additive
#pragma zwrite off
#pragma cull off
#pragma shadows off
#pragma queue 3000
#include "common.glsl"
#include "particles-body.glsl"
