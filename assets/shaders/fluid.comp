// An incompressible fluid on a square grid. The square is one unit wide with (0, 0) in its middle; velocities are
// such units a second. The kernels are numbered in the order of this file.

layout(local_size_x = 8, local_size_y = 8) in;

uniform float Time;
uniform float DeltaTime;
uniform float Alpha;
uniform float Beta;

ivec2 Cell() { return ivec2(gl_GlobalInvocationID.xy); }
ivec2 Cells() { return ivec2(gl_NumWorkGroups.xy) * 8; }
vec2 Uv() { return (vec2(Cell()) + 0.5) / vec2(Cells()); }

// Beyond the grid a field repeats its edge.
vec2 At(sampler2D field, int right, int up) {
    return texelFetch(field, clamp(Cell() + ivec2(right, up), ivec2(0), Cells() - 1), 0).xy;
}

vec2 Relaxed(sampler2D x, sampler2D b) {
    return (At(x, -1, 0) + At(x, 1, 0) + At(x, 0, -1) + At(x, 0, 1) + Alpha * At(b, 0, 0)) / Beta;
}

#ifdef KERNEL_Advect
uniform sampler2D U_in;
writeonly uniform image2D W_out;

// Without friction the endless stirring would build up to a storm.
const float friction = 0.5;

void main() {
    vec2 velocity = textureLod(U_in, Uv() - At(U_in, 0, 0) * DeltaTime, 0.0).xy;
    imageStore(W_out, Cell(), vec4(velocity * exp(-friction * DeltaTime), 0.0, 0.0));
}
#endif

#ifdef KERNEL_Force
uniform sampler2D W_in;
writeonly uniform image2D W_out;
uniform vec4 ForceOrigin;
uniform vec4 ForceVector;
uniform float ForceExponent;

void main() {
    vec2 away = (Uv() - 0.5 - ForceOrigin.xy) * ForceExponent;
    // The push comes with a twist, whose sense changes with time, so that the dye curls.
    vec2 twist = vec2(-away.y, away.x) * length(ForceVector.xy) * sin(Time * 17.0);
    vec2 push = (ForceVector.xy + twist) * exp(-length(away));

    // Slowly wandering eddies draw the dye out into threads.
    vec2 phase = Uv() * 70.0;
    phase += sin(phase.yx * 0.43 + Time * 0.3) * 1.7;
    vec2 eddies = vec2(sin(phase.x) * cos(phase.y), -cos(phase.x) * sin(phase.y)) * length(ForceVector.xy);
    imageStore(W_out, Cell(), vec4(At(W_in, 0, 0) + push + eddies * 1.2 * DeltaTime, 0.0, 0.0));
}
#endif

#ifdef KERNEL_PSetup
uniform sampler2D W_in;
writeonly uniform image2D DivW_out;
writeonly uniform image2D P_out;

void main() {
    float outflow = At(W_in, 1, 0).x - At(W_in, -1, 0).x + At(W_in, 0, 1).y - At(W_in, 0, -1).y;
    imageStore(DivW_out, Cell(), vec4(outflow * 0.5 * float(Cells().x)));
    imageStore(P_out, Cell(), vec4(0.0));
}
#endif

#ifdef KERNEL_PFinish
uniform sampler2D W_in;
uniform sampler2D P_in;
writeonly uniform image2D U_out;

void main() {
    vec2 slope = vec2(At(P_in, 1, 0).x - At(P_in, -1, 0).x, At(P_in, 0, 1).x - At(P_in, 0, -1).x);
    vec2 velocity = At(W_in, 0, 0) - slope * 0.5 * vec2(Cells());
    bool wall = any(equal(Cell(), ivec2(0))) || any(equal(Cell(), Cells() - 1));
    imageStore(U_out, Cell(), wall ? vec4(0.0) : vec4(velocity, 0.0, 0.0));
}
#endif

#ifdef KERNEL_Jacobi1
uniform sampler2D X1_in;
uniform sampler2D B1_in;
writeonly uniform image2D X1_out;

void main() { imageStore(X1_out, Cell(), vec4(Relaxed(X1_in, B1_in).x)); }
#endif

#ifdef KERNEL_Jacobi2
uniform sampler2D X2_in;
uniform sampler2D B2_in;
writeonly uniform image2D X2_out;

void main() { imageStore(X2_out, Cell(), vec4(Relaxed(X2_in, B2_in), 0.0, 0.0)); }
#endif
