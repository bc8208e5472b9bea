// The picture as seen after grape juice: it sways like a reflection in a pool, and is stained
// a little purple.

#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D tex_water;
uniform vec2 iResolution;
uniform float iGlobalTime;  // seconds
uniform float iIntensity;   // how far the wave is held back: 0 is fully on, `calm` is off
varying vec2 v_texcoord;

const float calm = 0.0025;
const vec2 reach = vec2(10.0, 6.0);  // pixels
const vec3 grape = vec3(1.06, 0.9, 1.14);

void main() {
    float strength = clamp(1.0 - iIntensity / calm, 0.0, 1.0);
    vec2 pixel = v_texcoord * iResolution;

    // Rows slide sideways and columns up and down, at rates that seldom fall into step.
    vec2 sway = sin(pixel.yx / vec2(27.0, 41.0) + iGlobalTime * vec2(2.6, 1.7));
    // The rim of the screen stays put, so that nothing is fetched from beyond it.
    vec2 slack = min(min(pixel, iResolution - pixel) / (3.0 * reach), 1.0);

    vec2 shift = strength * reach * slack * sway;
    vec3 color = texture2D(tex_water, v_texcoord + shift / iResolution).rgb;
    gl_FragColor = vec4(color * mix(vec3(1.0), grape, strength), 1.0);
}
