// Values every shader of the game may read. The renderer sets the globals once per camera; materials set the rest.

uniform mat4 _ObjectToWorld;
uniform mat4 _NormalMatrix;   // inverse transpose of _ObjectToWorld
uniform mat4 _MatrixVP;       // world to clip space of the camera drawing
uniform vec4 _CameraPosition; // xyz world position; w 1 for orthographic cameras
uniform vec4 _CameraForward;
uniform vec4 _Time;           // game seconds: t, t / 20, t * 2, t * 3

#ifdef FRAGMENT
out vec4 o_color;

// Above the knee, bright values roll off towards white instead of clipping; below it colours stay as lit.
const float ToneKnee = 0.8;

vec3 ToneCurve(vec3 c) {
    vec3 over = max(c - ToneKnee, 0.0);
    vec3 rolled = ToneKnee + (1.0 - ToneKnee) * (1.0 - exp(-over / (1.0 - ToneKnee)));
    return mix(c, rolled, step(ToneKnee, c));
}

vec3 LinearToSrgb(vec3 c) {
    c = clamp(c, 0.0, 1.0);
    vec3 low = c * 12.92;
    vec3 high = 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055;
    return mix(low, high, step(0.0031308, c));
}

// What the targets store: lighting is done in linear light and encoded for display once, here.
vec4 EncodeOutput(vec3 linearColor, float alpha) {
    return vec4(LinearToSrgb(ToneCurve(linearColor)), alpha);
}
#endif
