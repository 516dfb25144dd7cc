// Put before every shader. Mirrors FrameUniforms in engine/render/gl/Shaders.h.
precision highp float;
precision highp sampler2DShadow;

layout(std140) uniform Frame {
    mat4 uViewProjection;
    mat4 uShadowProjection;
    vec4 uDepthPlane;   // dot with a world point gives its distance in front of the camera
    vec4 uEye;          // a point (w = 1), or the direction towards an orthographic camera (w = 0)
    vec4 uToSun;
    vec4 uSunColor;
    vec4 uSkyLight;
    vec4 uGroundLight;
    vec4 uHorizonColor;
    vec4 uZenithColor;
    vec4 uSkyPlane;     // xyz: from a pixel to its height in the sky; w: the time in seconds
    vec4 uFades;        // from depth to the fog's share (xy) and to the shadows' fading (zw), as scale and offset
    vec4 uShadowTexel;  // x: in world units; y: in texture coordinates
};

vec3 SkyColor(vec2 pixel) {
    float height = clamp(dot(pixel, uSkyPlane.xy) + uSkyPlane.z, 0.0, 1.0);
    return mix(uHorizonColor.rgb, uZenithColor.rgb, height * height * (3.0 - 2.0 * height));
}
