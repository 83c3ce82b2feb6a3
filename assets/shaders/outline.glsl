// An outline around a mesh: its back faces pushed out along the smoothed normals, in one colour. Drawn with the
// mesh itself on top, only the rim shows.
#pragma cull front
#pragma shadows off
#pragma batch on
#pragma property _OutlineColor 1 0.2 0.2 1
#pragma property _OutlineWidth 0.03
#include "common.glsl"

uniform vec4 _OutlineColor;
uniform float _OutlineWidth; // world units

#ifdef VERTEX
in vec3 a_position;
in vec3 a_outlineNormal;

void main() {
    vec4 world = _ObjectToWorld * vec4(a_position, 1.0);
    vec3 push = normalize(mat3(_NormalMatrix) * a_outlineNormal);
    gl_Position = _MatrixVP * vec4(world.xyz + push * _OutlineWidth, 1.0);
}
#endif

#ifdef FRAGMENT
void main() {
    o_color = EncodeOutput(_OutlineColor.rgb, _OutlineColor.a);
}
#endif
