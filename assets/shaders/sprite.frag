// All colours are premultiplied, so a tint without alpha adds light and needs no blend mode of its own.

uniform sampler2D picture;

noperspective in vec2 uv;
noperspective in vec4 tint;
flat in vec3 finish;  // xy: gain and bias, which cut a glyph out of its distance field; z: how much light matters
out vec4 color;

#ifdef LIT
uniform sampler2D halfLight;
noperspective in vec2 lightUv;

vec3 Light() {
#ifdef SOFTWARE
    // Light changes too gently for its texels to show, and blending four of them costs a tenth of the frame.
    return texelFetch(halfLight, ivec2(lightUv * vec2(textureSize(halfLight, 0))), 0).rgb * 2.0;
#else
    return textureLod(halfLight, lightUv, 0.0).rgb * 2.0;
#endif
}
#endif

#ifdef EFFECTS
noperspective in vec4 pattern;         // xy: phase of the wobble; zw: place in the dissolve pattern
flat in vec4 uvLimits;   // the sprite's own part of the atlas
flat in vec4 strengths;  // xy: height of the wobble; z: the pattern is gone below this; w: and burning below this
flat in vec3 flash;
flat in vec3 burn;

// Waves from 0 to 1 with a period of 1, far cheaper than a sine.
vec2 Zigzag(vec2 x) { return abs(fract(x) * 2.0 - 1.0); }
vec2 Wave(vec2 x) {
    vec2 t = Zigzag(x);
    return t * t * (3.0 - 2.0 * t);
}
#endif

void main() {
    vec2 at = uv;
#ifdef EFFECTS
    at = clamp(at + (Wave(pattern.yx) * 2.0 - 1.0) * strengths.xy, uvLimits.xy, uvLimits.zw);
#endif
    vec4 texel = clamp(texture(picture, at) * finish.x + finish.y, 0.0, 1.0);
    color = texel * tint;
#ifdef LIT
#ifdef EFFECTS
    // Ink does not shine under a lantern: however near one, an enemy stays darker than the hero.
    color.rgb *= mix(vec3(1.0), min(Light(), vec3(1.25)), finish.z);
#else
    color.rgb *= mix(vec3(1.0), Light(), finish.z);
#endif
#endif
#ifdef EFFECTS
    vec2 blots = Wave(pattern.zw + Zigzag(pattern.wz * vec2(0.37, 0.43)) * 0.9);
    vec2 left = clamp(((blots.x + blots.y) * 0.5 - strengths.zw) * 25.0, 0.0, 1.0);
    // A flash brighter than 1 sinks back where the picture is dark, so a figure under constant fire keeps its drawing.
    float shade = max(texel.a - 1.3 * max(texel.r, max(texel.g, texel.b)), 0.0);
    vec3 glare = min(flash * texel.a - max(flash - 1.0, 0.0) * 2.2 * shade, texel.a);
    color.rgb = mix(burn * texel.a, color.rgb + glare, left.y);
    color *= left.x;
#endif
}
