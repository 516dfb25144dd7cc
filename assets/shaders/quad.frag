// Sprites, glyphs and plain colour share one draw call; SPRITES and GLYPHS say which of them it holds.
in vec2 vUv;
in vec4 vColor;
flat in vec4 vStyle;

uniform sampler2D uTexture;
uniform sampler2D uGlyphs;

out vec4 oColor;

// Past one half, so that sprites shown at half their size are still read from the full picture.
const float SharpeningBias = -0.6;

void main() {
    vec4 cover = vec4(1.0);
#ifdef GLYPHS
    float field = texture(uGlyphs, vUv).r;
    float ramp = length(vec2(dFdx(field), dFdy(field))) * 1.1 + vStyle.w + 1e-4;
    cover = vec4(clamp((field - vStyle.z) / ramp + 0.5, 0.0, 1.0));
#endif
#ifdef SPRITES
    vec4 texel = texture(uTexture, vUv, SharpeningBias);
    texel.rgb = vStyle.y < 0.0 ? texel.aaa : mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.55, 0.15))), vStyle.y);
    cover = mix(cover, texel, vStyle.x);
#endif
    oColor = vColor * cover;
}
