in vec4 vShade;
in vec4 vSun;
#ifdef SHADOWS
in vec4 vShadow;
uniform sampler2DShadow uShadowMap;
#endif
#if defined(TEXTURED) || defined(WATER) || defined(FILL)
in vec3 vDetail;
#endif
#ifdef TEXTURED
uniform sampler2D uTexture;
#endif

out vec4 oColor;

float Sunlight() {
#if !defined(SHADOWS)
    return 1.0;
#else
#ifdef FINE
    vec3 a = vec3(0.9, 0.4, 0.0) * uShadowTexel.y;
    vec3 b = vec3(-0.4, 0.9, 0.0) * uShadowTexel.y;
    float light = 0.25 * (texture(uShadowMap, vShadow.xyz + a) + texture(uShadowMap, vShadow.xyz - a) +
                          texture(uShadowMap, vShadow.xyz + b) + texture(uShadowMap, vShadow.xyz - b));
#else
    float light = texture(uShadowMap, vShadow.xyz);
#endif
    return max(light, min(vShadow.w, 1.0));
#endif
}

#ifdef WATER
// A sine's shape, from 0 to 1, at a fraction of its cost.
vec2 Waves(vec2 phase) {
    vec2 t = abs(fract(phase) * 2.0 - 1.0);
    return t * t * (3.0 - 2.0 * t);
}

vec3 Ripple(vec3 color) {
    vec2 p = vDetail.xy;
    float time = uSkyPlane.w;
    vec2 swell = Waves(vec2(p.x * 0.047 + p.y * 0.013, p.y * 0.029 - p.x * 0.017) + time * vec2(0.05, -0.04));
    vec2 ripple = Waves(vec2(p.y * 0.15 + swell.x * 0.7, p.x * 0.083 + swell.y * 0.9) + time * vec2(0.16, 0.03));
    // Crests fade with distance, before they get thinner than a pixel.
    float near = clamp(1.15 - vDetail.z * 0.005, 0.0, 1.0);
    float crest = clamp((ripple.x * (0.7 + 0.2 * ripple.y + 0.1 * swell.y) - 0.89) * 45.0, 0.0, 1.0);
    color *= 0.96 + 0.03 * (swell.x + swell.y) + 0.03 * ripple.x * near;
    return mix(color, vec3(0.9, 1.0, 1.0), crest * near * 0.35);
}
#endif

#ifdef FILL
const vec3 BlueprintColor = vec3(0.68, 0.86, 1.0);
const vec3 FillLineColor = vec3(1.0, 0.9, 0.35);
#endif

void main() {
    vec3 color = vShade.rgb + vSun.rgb * Sunlight();
    float alpha = vShade.a;
#if defined(TEXTURED)
    vec4 texel = texture(uTexture, vDetail.xy);
    color *= texel.rgb / max(texel.a, 0.004);
    alpha *= texel.a;
#elif defined(WATER)
    color = Ripple(color);
#elif defined(FILL)
    color = vDetail.x > 0.0 ? BlueprintColor * vDetail.y : mix(color, FillLineColor, step(-1.0, vDetail.x));
#endif
    float fog = clamp(vSun.w, 0.0, 1.0);
    oColor = vec4(mix(min(color, 1.0), SkyColor(gl_FragCoord.xy), fog) * alpha, alpha);
}
