// Lighting is worked out here, per vertex, so that a pixel only has to choose between sun and shade.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aFinish; // gloss, glow
layout(location = 4) in vec2 aUv;
layout(location = 5) in vec4 aRow0;
layout(location = 6) in vec4 aRow1;
layout(location = 7) in vec4 aRow2;
layout(location = 8) in vec4 aTint;
layout(location = 9) in vec4 aEmission;

uniform vec4 uSurface; // unlit, fogged, fill height, fill line thickness

out vec4 vShade;
out vec4 vSun; // w: the fog's share, not yet clamped
#ifdef SHADOWS
out vec4 vShadow; // w: how far the shadow has faded, not yet clamped
#endif
#if defined(TEXTURED) || defined(WATER) || defined(FILL)
out vec3 vDetail;
#endif

const float GlintStrength = 1.8;
const float ShadeSaturation = 0.4;
const float SheenStrength = 0.16;
const float ShadowOffsetTexels = 1.3;

void main() {
    vec4 local = vec4(aPosition, 1.0);
    vec4 world = vec4(dot(aRow0, local), dot(aRow1, local), dot(aRow2, local), 1.0);
    gl_Position = uViewProjection * world;

    // Dividing by the squared scale keeps normals upright on stretched meshes.
    vec3 scale2 = aRow0.xyz * aRow0.xyz + aRow1.xyz * aRow1.xyz + aRow2.xyz * aRow2.xyz;
    vec3 n = aNormal / max(scale2, 1e-10);
    n = normalize(vec3(dot(aRow0.xyz, n), dot(aRow1.xyz, n), dot(aRow2.xyz, n)));

    vec3 toEye = normalize(uEye.xyz - world.xyz * uEye.w);
    float facing = max(dot(n, uToSun.xyz), 0.0);
    facing *= 2.0 - facing; // Walls and faces catch more of a high sun this way.
    float glint = max(dot(n, normalize(toEye + uToSun.xyz)), 0.0);
    glint *= glint;
    glint *= glint;
    glint *= glint;
    glint *= glint;
    float rim = 1.0 - abs(dot(n, toEye));

    vec4 albedo = aColor * aTint;
    vec3 ambient = albedo.rgb * mix(uGroundLight.rgb, uSkyLight.rgb, n.y * 0.5 + 0.5);
    // Colours deepen in shade instead of greying, as paint does; the sun gives back what is taken here.
    float brightest = max(max(albedo.r, albedo.g), max(albedo.b, 0.01));
    vec3 deepening = ambient * (1.0 - albedo.rgb / brightest) * ShadeSaturation;
    vec3 shade = ambient - deepening;
    shade += uSkyLight.rgb * (aFinish.x * SheenStrength * rim * rim);
    vec3 sun = uSunColor.rgb * (albedo.rgb * facing + aFinish.x * GlintStrength * glint * glint);
    sun += deepening * facing;

    float glow = max(aFinish.y, uSurface.x);
    float depth = dot(uDepthPlane, world);
    vShade = vec4(mix(mix(shade, albedo.rgb, glow), aEmission.rgb, aEmission.a), albedo.a);
    vSun = vec4(sun * (1.0 - glow) * (1.0 - aEmission.a), (depth * uFades.x + uFades.y) * uSurface.y);

#ifdef SHADOWS
    vec4 lifted = vec4(world.xyz + n * (uShadowTexel.x * ShadowOffsetTexels), 1.0);
    vShadow = vec4((uShadowProjection * lifted).xyz * 0.5 + 0.5, depth * uFades.z + uFades.w);
#endif
#if defined(TEXTURED)
    vDetail = vec3(aUv, 0.0);
#elif defined(WATER)
    vDetail = vec3(world.xz, depth);
#elif defined(FILL)
    vDetail = vec3((aPosition.y - uSurface.z) / uSurface.w, 0.72 + 0.2 * facing + 0.08 * n.y, 0.0);
#endif
}
