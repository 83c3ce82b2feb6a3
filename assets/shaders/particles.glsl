// World particles laid over what is behind them: premultiplied blending, tested against depth but not writing it.
#pragma blend premultiplied
#pragma zwrite off
#pragma cull off
#pragma shadows off
#pragma queue 3000
#include "common.glsl"
#include "particles-body.glsl"
