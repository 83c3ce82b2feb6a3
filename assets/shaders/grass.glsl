// Lit grass that bends away from the grass agents the `Grass` feed lists: each vertex above the ground is pushed
// out from every agent within reach, the more the higher it stands, and the blades under an agent darken a little
// where they are trodden.
#include "common.glsl"
#include "lighting.glsl"
#pragma property _Color 1 1 1 1
#pragma property _BendRadius 0.8
#pragma property _BendStrength 0.35

#define MAX_AGENTS 64

uniform vec4 _Color;
uniform float _BendRadius;   // world units around an agent where blades bend
uniform float _BendStrength; // how far a blade's tip moves at an agent's centre, world units
uniform int _NumberOfGrassAgents;
uniform vec4 _Positions[MAX_AGENTS];

#ifdef VERTEX
in vec3 a_position;
in vec3 a_normal;
in vec4 a_color;
out vec3 v_world;
out vec3 v_normal;
out vec4 v_color;
out vec3 v_ambient;
out vec4 v_shadow;
out float v_trodden;

void main() {
    vec4 world = _ObjectToWorld * vec4(a_position, 1.0);
    float height = max(a_position.y, 0.0);
    float trodden = 0.0;
    for (int i = 0; i < MAX_AGENTS; ++i) {
        if (i >= _NumberOfGrassAgents) {
            break;
        }
        // Agents are sent one unit above their feet.
        vec2 away = world.xz - _Positions[i].xz;
        float reach = 1.0 - clamp(length(away) / _BendRadius, 0.0, 1.0);
        trodden = max(trodden, reach);
        world.xz += normalize(away + vec2(1e-4)) * reach * _BendStrength * height;
        world.y -= reach * _BendStrength * height * 0.5;
    }
    v_world = world.xyz;
    v_normal = normalize(mat3(_NormalMatrix) * a_normal);
    v_color = a_color * _Color;
    v_trodden = trodden;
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
in float v_trodden;

// How much darker the grass under an agent gets.
const float TroddenShade = 0.25;

void main() {
    vec3 albedo = v_color.rgb * (1.0 - TroddenShade * v_trodden);
    vec3 color = Light(albedo, normalize(v_normal), v_world, v_ambient, v_shadow);
    o_color = EncodeOutput(color, 1.0);
}
#endif
