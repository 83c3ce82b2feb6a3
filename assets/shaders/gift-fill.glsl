// A gift box that fills with colour from the bottom up as a gift is earned: below the fill line it shows its own
// colours, above it they are multiplied by _FillColor (a grey tint until the box is full, then white). _LerpValue
// blends everything towards white for a blink.
#pragma property _Color 1 1 1 1
#pragma property _Alpha 1
#pragma property _FillStart 0
#pragma property _FillEnd 1
#pragma property _FillState 1
#pragma property _FillColor 1 1 1 1
#pragma property _LerpValue 0

#include "common.glsl"
#include "lighting.glsl"

uniform vec4 _Color;
uniform float _Alpha;
uniform float _FillStart; // world height of the empty box's fill line
uniform float _FillEnd;   // world height of the full box's fill line
uniform float _FillState; // 0..1 between the two
uniform vec4 _FillColor;
uniform float _LerpValue;

#ifdef VERTEX
in vec3 a_position;
in vec3 a_normal;
in vec4 a_color;
out vec3 v_world;
out vec3 v_normal;
out vec4 v_color;
out vec3 v_ambient;
out vec4 v_shadow;

void main() {
    vec4 world = _ObjectToWorld * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = normalize(mat3(_NormalMatrix) * a_normal);
    v_color = a_color * _Color;
    v_ambient = Ambient(v_normal, v_world);
    v_shadow = _ShadowMatrix * vec4(v_world + v_normal * _ShadowParams.w, 1.0);
    gl_Position = _MatrixVP * world;
}
#endif

#ifdef FRAGMENT
in vec3 v_world;
in vec3 v_normal;
in vec4 v_color;
in vec3 v_ambient;
in vec4 v_shadow;

void main() {
    float line = mix(_FillStart, _FillEnd, clamp(_FillState, 0.0, 1.0));
    // A soft edge a few hundredths of a unit wide, so that the line doesn't crawl on the box's bevels.
    float filled = 1.0 - smoothstep(line - 0.01, line + 0.01, v_world.y);
    vec3 albedo = mix(v_color.rgb * _FillColor.rgb, v_color.rgb, filled);
    vec3 color = Light(albedo, normalize(v_normal), v_world, v_ambient, v_shadow);
    color = mix(color, vec3(1.0), clamp(_LerpValue, 0.0, 1.0));
    o_color = EncodeOutput(color, v_color.a * _Alpha);
}
#endif
