// Particle quads: vertex colour times tint times texture, written premultiplied. With _Round at 1 the quad is cut
// to a soft-edged disc (a dot or glow); at 0 it stays a flat flake, as confetti.
#pragma property _Color 1 1 1 1
#pragma property _Round 0

uniform vec4 _Color;
uniform float _Round;
uniform sampler2D _MainTex;

#ifdef VERTEX
in vec3 a_position;
in vec4 a_color;
in vec2 a_uv;
out vec4 v_color;
out vec2 v_uv;

void main() {
    v_color = a_color * _Color;
    v_uv = a_uv;
    gl_Position = _MatrixVP * (_ObjectToWorld * vec4(a_position, 1.0));
}
#endif

#ifdef FRAGMENT
in vec4 v_color;
in vec2 v_uv;

// How far in from the disc's rim its edge fades, in quad widths.
const float RimSoftness = 0.35;

void main() {
    vec4 color = v_color * texture(_MainTex, v_uv);
    float fromCentre = length(v_uv - 0.5) * 2.0;
    float disc = 1.0 - smoothstep(1.0 - RimSoftness, 1.0, fromCentre);
    float alpha = color.a * mix(1.0, disc, _Round);
    vec4 encoded = EncodeOutput(color.rgb, alpha);
    o_color = vec4(encoded.rgb * alpha, alpha);
}
#endif
