layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor; // premultiplied; additive quads have alpha 0
layout(location = 3) in vec4 aStyle; // is a sprite, grey (negative: silhouette), glyph edge, glyph softness

uniform vec4 uSurface; // y: fogged

out vec2 vUv;
out vec4 vColor;
flat out vec4 vStyle;

void main() {
    vec4 world = vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    float fog = clamp(dot(uDepthPlane, world) * uFades.x + uFades.y, 0.0, 1.0) * uSurface.y;
    vUv = aUv;
    vColor = aColor * (1.0 - fog);
    vStyle = aStyle;
}
