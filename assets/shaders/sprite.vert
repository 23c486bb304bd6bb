// Everything the game draws goes through this shader and sprite.frag. The renderer compiles three variants, because
// a software renderer pays for a branch whether or not it is taken: plain, with LIT, and with LIT and EFFECTS.
// SOFTWARE is defined on such a renderer.

uniform vec4 view;  // clip position = position * xy + zw

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 tintIn;
layout(location = 3) in vec3 finishIn;
noperspective out vec2 uv;
noperspective out vec4 tint;
flat out vec3 finish;

#ifdef LIT
noperspective out vec2 lightUv;
#endif

#ifdef EFFECTS
layout(location = 4) in vec4 patternIn;
layout(location = 5) in vec4 uvLimitsIn;
layout(location = 6) in vec4 strengthsIn;
layout(location = 7) in vec3 flashIn;
layout(location = 8) in vec3 burnIn;
noperspective out vec4 pattern;
flat out vec4 uvLimits;
flat out vec4 strengths;
flat out vec3 flash;
flat out vec3 burn;
#endif

void main() {
    gl_Position = vec4(position * view.xy + view.zw, 0.0, 1.0);
    uv = uvIn;
    tint = tintIn;
    finish = finishIn;
#ifdef LIT
    lightUv = gl_Position.xy * 0.5 + 0.5;
#endif
#ifdef EFFECTS
    pattern = patternIn;
    uvLimits = uvLimitsIn;
    strengths = strengthsIn;
    flash = flashIn;
    burn = burnIn;
#endif
}
