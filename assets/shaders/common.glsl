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

// The sRGB curve from three square roots instead of a power: within a fifth of a step in 255 of the exact curve,
// and within 2.5 steps in the darkest hundredth. A software renderer pays for a power with a logarithm and an
// exponential per channel and pixel.
vec3 LinearToSrgb(vec3 c) {
    c = clamp(c, 0.0, 1.0);
    vec3 s1 = sqrt(c);
    vec3 s2 = sqrt(s1);
    vec3 s3 = sqrt(s2);
    return clamp(0.662002687 * s1 + 0.684122060 * s2 - 0.323583601 * s3 - 0.0225411470 * c, 0.0, 1.0);
}

// What the targets store: lighting is done in linear light and encoded for display once, here.
vec4 EncodeOutput(vec3 linearColor, float alpha) {
    return vec4(LinearToSrgb(ToneCurve(linearColor)), alpha);
}
#endif
