// Lit surfaces: vertex colours (the palette) times the material's colour and texture.
#pragma property _Color 1 1 1 1
#pragma property _Alpha 1

uniform vec4 _Color;
uniform float _Alpha;
uniform vec4 _MainTex_Offset;
uniform sampler2D _MainTex;

#ifdef VERTEX
in vec3 a_position;
in vec3 a_normal;
in vec4 a_color;
in vec2 a_uv;
out vec3 v_world;
out vec3 v_normal;
out vec4 v_color;
out vec2 v_uv;
out vec3 v_ambient;
out vec4 v_shadow;

void main() {
    vec4 world = _ObjectToWorld * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = normalize(mat3(_NormalMatrix) * a_normal);
    v_color = a_color * _Color;
    v_uv = a_uv + _MainTex_Offset.xy;
    v_ambient = Ambient(v_normal, v_world);
    // Looked up a little off the surface, along its normal, so that a surface doesn't shadow itself in stripes.
    v_shadow = _ShadowMatrix * vec4(v_world + v_normal * _ShadowParams.w, 1.0);
    gl_Position = _MatrixVP * world;
}
#endif

#ifdef FRAGMENT
in vec3 v_world;
in vec3 v_normal;
in vec4 v_color;
in vec2 v_uv;
in vec3 v_ambient;
in vec4 v_shadow;

void main() {
#ifdef UNTEXTURED
    vec4 albedo = v_color;
#else
    vec4 albedo = v_color * texture(_MainTex, v_uv);
#endif
    vec3 color = Light(albedo.rgb, normalize(v_normal), v_world, v_ambient, v_shadow);
    o_color = EncodeOutput(color, albedo.a * _Alpha);
}
#endif
