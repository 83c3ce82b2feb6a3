// Depth of shadow casters as the key light sees them.
#include "common.glsl"

#ifdef VERTEX
in vec3 a_position;

void main() {
    gl_Position = _MatrixVP * (_ObjectToWorld * vec4(a_position, 1.0));
}
#endif

#ifdef FRAGMENT
void main() {
    o_color = vec4(1.0);
}
#endif
