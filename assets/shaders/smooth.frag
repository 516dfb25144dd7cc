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
    // Each of these is the mean of the four pixels around one of this pixel's corners.
    vec3 a = ColorAt(vec2(-0.5, -0.5));
    vec3 b = ColorAt(vec2(0.5, -0.5));
    vec3 c = ColorAt(vec2(-0.5, 0.5));
    vec3 d = ColorAt(vec2(0.5, 0.5));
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
