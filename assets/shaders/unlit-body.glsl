// Unlit: colour times vertex colour times texture, with a scrolling texture offset.
#pragma property _Color 1 1 1 1

uniform vec4 _Color;
uniform vec4 _MainTex_Offset;
uniform float _ScrollSpeed; // texture widths a second along u, on game time
uniform sampler2D _MainTex;

#ifdef VERTEX
in vec3 a_position;
in vec4 a_color;
in vec2 a_uv;
out vec4 v_color;
out vec2 v_uv;

void main() {
    v_color = a_color * _Color;
    v_uv = a_uv + _MainTex_Offset.xy + vec2(-_ScrollSpeed * _Time.x, 0.0);
    gl_Position = _MatrixVP * (_ObjectToWorld * vec4(a_position, 1.0));
}
#endif

#ifdef FRAGMENT
in vec4 v_color;
in vec2 v_uv;

void main() {
#ifdef UNTEXTURED
    vec4 color = v_color;
#else
    vec4 color = v_color * texture(_MainTex, v_uv);
#endif
    o_color = EncodeOutput(color.rgb, color.a);
}
#endif
