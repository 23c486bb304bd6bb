// Carries premultiplied dye along the velocities of fluid.comp, lets it fade, and drips in some more.

uniform sampler2D source;
uniform sampler2D _VelocityField;
uniform vec4 _Dye;
uniform vec4 _ForceOrigin;
uniform float _ForceExponent;
uniform float _DeltaTime;
uniform float _Fade;  // the share that one step takes away
uniform vec4 _Drift;  // how far the whole square has moved since the last step; the dye stays behind

in vec2 uv;
out vec4 color;

void main() {
    vec2 from = uv + _Drift.xy - texture(_VelocityField, uv).xy * _DeltaTime;
    vec2 toEdge = 0.5 - abs(uv - 0.5);
    float kept = (1.0 - _Fade) * mix(0.8, 1.0, smoothstep(0.0, 0.04, min(toEdge.x, toEdge.y)));
    float drop = smoothstep(2.0, 0.5, distance(uv - 0.5, _ForceOrigin.xy) * _ForceExponent);
    color = mix(texture(source, from) * kept, _Dye, drop);
}
