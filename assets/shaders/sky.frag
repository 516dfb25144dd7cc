out vec4 oColor;

void main() {
    oColor = vec4(SkyColor(gl_FragCoord.xy), 1.0);
}
