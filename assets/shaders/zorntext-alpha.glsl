// Text drawn in the world from the glyph atlas: each quad samples the distance field of its glyph, tinted by the
// vertex colour; "_AlphaColor" fades the whole text. Blended and seen from both sides.
#pragma blend alpha
#pragma zwrite off
#pragma cull off
#pragma shadows off
#pragma queue 3000
#pragma property _AlphaColor 1
#include "common.glsl"

uniform float _AlphaColor;
uniform sampler2D _MainTex;

#ifdef VERTEX
in vec3 a_position;
in vec4 a_color;
in vec2 a_uv;
out vec4 v_color;
out vec2 v_uv;

void main() {
    v_color = a_color;
    v_uv = a_uv;
    gl_Position = _MatrixVP * (_ObjectToWorld * vec4(a_position, 1.0));
}
#endif

#ifdef FRAGMENT
in vec4 v_color;
in vec2 v_uv;

// The distance field reads 0.5 on a glyph's outline; the edge is blurred over about one screen pixel.
const float Edge = 0.5;

void main() {
    float distance = texture(_MainTex, v_uv).r;
    float blur = max(fwidth(distance) * 0.7, 0.0005);
    float coverage = smoothstep(Edge - blur, Edge + blur, distance);
    float alpha = v_color.a * coverage * _AlphaColor;
    if (alpha <= 0.0) {
        discard;
    }
    o_color = EncodeOutput(v_color.rgb, alpha);
}
#endif
