// Interface graphics: vertex colour times a picture, or a distance-field glyph whose edge each vertex carries (the
// glyph itself, a wider outline, a shadow), cut to a clipping rectangle in canvas units and written premultiplied.
// Colours stay as authored, display-encoded: interface art blends the way it was painted.
#pragma cull off
#pragma blend premultiplied
#pragma zwrite off
#pragma ztest off
#pragma shadows off
// The twin, for runs of triangles without a glyph page: it skips the glyph's read and its derivatives.
#pragma untextured on
#pragma queue 3000
#pragma property _ClipRect -1e30 -1e30 1e30 1e30
#pragma property _TextureMode 1 0 -1 0

#include "common.glsl"

uniform mat4 _CanvasToClip;
uniform vec4 _ClipRect;    // xMin, yMin, xMax, yMax in canvas units
uniform vec4 _TextureMode; // x 1: _MainTex is premultiplied; y 1: it reads in linear light; z: alpha at or below which
                           // fragments are dropped (masks writing the stencil)
uniform sampler2D _MainTex;
uniform sampler2D _GlyphTex;

#ifdef VERTEX
in vec3 a_position;
in vec4 a_color;
in vec2 a_uv;
layout(location = 5) in vec2 a_text; // x: distance-field edge; y: 0 plain colour, 1 picture, 2 glyph
out vec4 v_color;
out vec2 v_uv;
out vec2 v_text;
out vec2 v_canvas;

void main() {
    v_color = a_color;
    v_uv = a_uv;
    v_text = a_text;
    v_canvas = a_position.xy;
    gl_Position = _CanvasToClip * vec4(a_position, 1.0);
}
#endif

#ifdef FRAGMENT
in vec4 v_color;
in vec2 v_uv;
in vec2 v_text;
in vec2 v_canvas;

// Both pictures are read on every fragment: derivatives must not sit inside branches that differ within a quad.
vec4 Picture() {
    vec4 texel = texture(_MainTex, v_uv);
    if (_TextureMode.y > 0.5) {
        texel.rgb = LinearToSrgb(texel.rgb);
    }
    if (_TextureMode.x < 0.5) {
        texel.rgb *= texel.a;
    }
    return texel;
}

#ifndef UNTEXTURED
float GlyphCoverage() {
    float distance = texture(_GlyphTex, v_uv).r;
    float blur = max(fwidth(distance) * 0.7, 0.0005);
    return smoothstep(v_text.x - blur, v_text.x + blur, distance);
}
#endif

void main() {
    vec4 picture = Picture();
#ifdef UNTEXTURED
    // Without a glyph page no vertex is a glyph's.
    vec4 sampled = v_text.y > 0.5 ? picture : vec4(1.0);
#else
    float glyph = GlyphCoverage();
    vec4 sampled = v_text.y > 1.5 ? vec4(glyph) : (v_text.y > 0.5 ? picture : vec4(1.0));
#endif
    vec2 inside = step(_ClipRect.xy, v_canvas) * step(v_canvas, _ClipRect.zw);
    vec4 color = vec4(v_color.rgb * v_color.a, v_color.a) * sampled * (inside.x * inside.y);
    if (color.a <= _TextureMode.z) {
        discard;
    }
    o_color = color;
}
#endif
