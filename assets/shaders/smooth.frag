// Blurs along the edges in a picture, never across them, which hides their steps. Other pixels are left as they are.
uniform sampler2D uTexture;
uniform vec4 uSurface; // xy: a pixel in texture coordinates

out vec4 oColor;

const float LeastContrast = 0.03;
// How far along a nearly level or upright edge the colour is gathered, in pixels.
const float Reach = 1.5;

vec3 ColorAt(vec2 offset) {
    return textureLod(uTexture, (gl_FragCoord.xy + offset) * uSurface.xy, 0.0).rgb;
}

void main() {
    // The nine pixels around this one, read whole; the edges of the picture repeat.
    ivec2 here = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(uTexture, 0) - 1;
    ivec2 low = max(here - 1, ivec2(0));
    ivec2 high = min(here + 1, last);
    vec3 p00 = texelFetch(uTexture, low, 0).rgb;
    vec3 p10 = texelFetch(uTexture, ivec2(here.x, low.y), 0).rgb;
    vec3 p20 = texelFetch(uTexture, ivec2(high.x, low.y), 0).rgb;
    vec3 p01 = texelFetch(uTexture, ivec2(low.x, here.y), 0).rgb;
    vec3 p11 = texelFetch(uTexture, here, 0).rgb;
    vec3 p21 = texelFetch(uTexture, ivec2(high.x, here.y), 0).rgb;
    vec3 p02 = texelFetch(uTexture, ivec2(low.x, high.y), 0).rgb;
    vec3 p12 = texelFetch(uTexture, ivec2(here.x, high.y), 0).rgb;
    vec3 p22 = texelFetch(uTexture, high, 0).rgb;
    // Each of these is the mean of the four pixels around one of this pixel's corners.
    vec3 a = 0.25 * (p00 + p10 + p01 + p11);
    vec3 b = 0.25 * (p10 + p20 + p11 + p21);
    vec3 c = 0.25 * (p01 + p11 + p02 + p12);
    vec3 d = 0.25 * (p11 + p21 + p12 + p22);
    const vec3 Brightness = vec3(0.4, 0.5, 0.1);
    float rising = dot(d - a, Brightness);
    float falling = dot(c - b, Brightness);
    vec2 along = vec2(rising + falling, falling - rising);
    vec2 size = abs(along);
    float contrast = max(size.x, size.y);
    if (contrast < LeastContrast) {
        discard;
    }

    // The steps of a slanted edge are short, so it needs less reach.
    along *= mix(Reach, 0.5, min(2.0 * min(size.x, size.y) / contrast, 1.0)) / contrast;
    oColor = vec4(mix(0.5 * (ColorAt(along) + ColorAt(-along)), 0.25 * (a + b + c + d), 0.25), 1.0);
}
