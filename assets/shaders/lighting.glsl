// The look of the world: a warm key light with soft shadows, a cool sky-and-ground ambient, a darkening where things
// meet the floor, and linear fog.

uniform vec4 _LightDirection;   // towards the light, unit length
uniform vec4 _LightColor;       // linear, intensity included
uniform vec4 _AmbientSky;       // linear
uniform vec4 _AmbientGround;    // linear
uniform vec4 _ContactParams;    // floor height, fade height, strength
uniform vec4 _FogColor;         // linear
uniform vec4 _FogParams;        // start, end, on (1) or off (0)
uniform mat4 _ShadowMatrix;     // world to shadow-map coordinates in [0, 1]
uniform vec4 _ShadowParams;     // strength (0: no shadows), texel size, depth bias, normal offset (world units)
uniform lowp sampler2DShadow _ShadowMap;

vec3 Ambient(vec3 normal, vec3 world) {
    vec3 hemisphere = mix(_AmbientGround.rgb, _AmbientSky.rgb, normal.y * 0.5 + 0.5);
    float height = world.y - _ContactParams.x;
    float contact = 1.0 - _ContactParams.z * (1.0 - smoothstep(0.0, max(_ContactParams.y, 1e-4), height));
    return hemisphere * contact;
}

#ifdef FRAGMENT
// Four taps of the hardware's filtered comparison, a texel and a half apart: a soft edge at the price of four reads.
float Shadow(vec4 coord) {
    if (_ShadowParams.x <= 0.0) {
        return 1.0;
    }
    vec3 c = coord.xyz / coord.w;
    if (c.x <= 0.0 || c.y <= 0.0 || c.x >= 1.0 || c.y >= 1.0 || c.z >= 1.0) {
        return 1.0;
    }
    c.z -= _ShadowParams.z;
    float d = _ShadowParams.y * 0.75;
    float lit = texture(_ShadowMap, vec3(c.xy + vec2(-d, -d), c.z));
    lit += texture(_ShadowMap, vec3(c.xy + vec2(d, -d), c.z));
    lit += texture(_ShadowMap, vec3(c.xy + vec2(-d, d), c.z));
    lit += texture(_ShadowMap, vec3(c.xy + vec2(d, d), c.z));
    return mix(1.0, lit * 0.25, _ShadowParams.x);
}

vec3 Fog(vec3 color, vec3 world) {
    if (_FogParams.z <= 0.0) {
        return color;
    }
    float distance = dot(world - _CameraPosition.xyz, _CameraForward.xyz);
    float f = clamp((_FogParams.y - distance) / max(_FogParams.y - _FogParams.x, 1e-4), 0.0, 1.0);
    return mix(_FogColor.rgb, color, f);
}

vec3 Light(vec3 albedo, vec3 normal, vec3 world, vec3 ambient, vec4 shadowCoord) {
    float facing = max(dot(normal, _LightDirection.xyz), 0.0);
    float shadow = facing > 0.0 ? Shadow(shadowCoord) : 1.0;
    return Fog(albedo * (ambient + _LightColor.rgb * (facing * shadow)), world);
}
#endif
