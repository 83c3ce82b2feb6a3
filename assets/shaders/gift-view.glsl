// A gift drawn into the interface from its own camera's picture: below the fill line (a fraction of the picture's
// height) it shows as drawn, above it as a silhouette in _InactiveFillColor; _OverlayIntensity blends it towards
// _OverlayColor for a blink. Reads what the interface shader reads, so that canvases batch and clip it alike.
#pragma cull off
#pragma blend premultiplied
#pragma zwrite off
#pragma ztest off
#pragma shadows off
#pragma queue 3000
#pragma property _ClipRect -1e30 -1e30 1e30 1e30
#pragma property _TextureMode 1 0 -1 0
#pragma property _InactiveFillColor 0 0 0 1
#pragma property _FillProgress 1
#pragma property _OverlayColor 1 1 1 1
#pragma property _OverlayIntensity 0

#include "common.glsl"

uniform mat4 _CanvasToClip;
uniform vec4 _ClipRect;
uniform vec4 _TextureMode;
uniform vec4 _InactiveFillColor;
uniform float _FillProgress;
uniform vec4 _OverlayColor;
uniform float _OverlayIntensity;
uniform sampler2D _MainTex;

#ifdef VERTEX
in vec3 a_position;
in vec4 a_color;
in vec2 a_uv;
out vec4 v_color;
out vec2 v_uv;
out vec2 v_canvas;

void main() {
    v_color = a_color;
    v_uv = a_uv;
    v_canvas = a_position.xy;
    gl_Position = _CanvasToClip * vec4(a_position, 1.0);
}
#endif

#ifdef FRAGMENT
in vec4 v_color;
in vec2 v_uv;
in vec2 v_canvas;

void main() {
    // The camera's picture is stored as the screen stores it and not premultiplied.
    vec4 texel = texture(_MainTex, v_uv);
    float filled = step(v_uv.y, _FillProgress);
    vec3 rgb = mix(_InactiveFillColor.rgb, texel.rgb, filled);
    rgb = mix(rgb, _OverlayColor.rgb, clamp(_OverlayIntensity, 0.0, 1.0));
    vec2 inside = step(_ClipRect.xy, v_canvas) * step(v_canvas, _ClipRect.zw);
    float alpha = texel.a * v_color.a * inside.x * inside.y;
    o_color = vec4(rgb * v_color.rgb * alpha, alpha);
}
#endif
