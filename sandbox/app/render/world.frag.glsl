#version 330 core
// The world's fragment shader (world_shader.h): a ray from the camera into the scene for each pixel, lit
// by every live light, with shadows.
//
// Index of this file:
//   [SECTION] Uniforms
//   [SECTION] Intersections
//   [SECTION] Light reaching a surface
//   [SECTION] The picture

#define MAX_BOXES 16
#define MAX_COLUMNS 8
#define MAX_LIGHTS 32
out vec4 fragColor;

// [SECTION] Uniforms
uniform vec2 uResolution;
uniform vec3 uEye;
uniform vec3 uRight;
uniform vec3 uForward;
uniform vec3 uUp;
uniform float uTanHalfFov;

uniform float uFloorHalfSize;
uniform int uBoxCount;
uniform vec3 uBoxMin[MAX_BOXES];
uniform vec3 uBoxMax[MAX_BOXES];
uniform vec3 uBoxAlbedo[MAX_BOXES];
uniform int uColumnCount;
uniform vec4 uColumn[MAX_COLUMNS];       // x, y, radius, height
uniform vec3 uColumnAlbedo[MAX_COLUMNS];

uniform int uLightCount;
uniform vec4 uLightPosition[MAX_LIGHTS]; // xyz, type (0 point, 1 spot, 2 area)
uniform vec4 uLightColor[MAX_LIGHTS];    // what it glows with: colour, temperature tint, intensity; radius
uniform vec4 uLightForward[MAX_LIGHTS];  // xyz, cosine of the inner half angle
uniform vec4 uLightRight[MAX_LIGHTS];    // xyz, cosine of the outer half angle
uniform vec4 uLightUp[MAX_LIGHTS];       // xyz, 1 when the light does not fall off with distance
uniform vec4 uLightArea[MAX_LIGHTS];     // emitter half width and half height, two sided, cone applies
uniform float uLightCapsule[MAX_LIGHTS]; // an area light's capsule radius; 0 for its rectangle

const float noHit = 1e9;
const float emitterRadius = 0.07;
// A spot's light at the edge of its outer cone, against its full light within the inner cone: the pool
// fades out to this and stops there, at the edge its outline draws.
const float coneEdge = 0.35;
// A light's share at its radius: it fades to this and reaches no further, so that the end of its reach
// shows where its outline ends.
const float radiusEdge = 0.25;

// [SECTION] Intersections
float hitBox(vec3 ro, vec3 rd, vec3 bmin, vec3 bmax, out vec3 normal) {
    vec3 inv = 1.0 / rd;
    vec3 t0 = (bmin - ro) * inv;
    vec3 t1 = (bmax - ro) * inv;
    vec3 tmin = min(t0, t1);
    vec3 tmax = max(t0, t1);
    float tnear = max(max(tmin.x, tmin.y), tmin.z);
    float tfar = min(min(tmax.x, tmax.y), tmax.z);
    if (tnear > tfar || tfar < 0.0 || tnear < 0.0) return noHit;
    if (tnear == tmin.x) normal = vec3(-sign(rd.x), 0.0, 0.0);
    else if (tnear == tmin.y) normal = vec3(0.0, -sign(rd.y), 0.0);
    else normal = vec3(0.0, 0.0, -sign(rd.z));
    return tnear;
}

float hitColumn(vec3 ro, vec3 rd, vec4 c, out vec3 normal) {
    float best = noHit;
    vec2 oc = ro.xy - c.xy;
    float a = dot(rd.xy, rd.xy);
    if (a > 1e-8) {
        float b = dot(oc, rd.xy);
        float k = dot(oc, oc) - c.z * c.z;
        float h = b * b - a * k;
        if (h >= 0.0) {
            float t = (-b - sqrt(h)) / a;
            float z = ro.z + rd.z * t;
            if (t > 0.0 && z >= 0.0 && z <= c.w) {
                best = t;
                normal = vec3((oc + rd.xy * t) / c.z, 0.0);
            }
        }
    }
    if (abs(rd.z) > 1e-8) {
        float t = (c.w - ro.z) / rd.z;
        vec2 p = ro.xy + rd.xy * t - c.xy;
        if (t > 0.0 && t < best && dot(p, p) <= c.z * c.z) {
            best = t;
            normal = vec3(0.0, 0.0, 1.0);
        }
    }
    return best;
}

float trace(vec3 ro, vec3 rd, out vec3 normal, out vec3 albedo) {
    float best = noHit;
    if (rd.z < 0.0) {
        float t = -ro.z / rd.z;
        vec2 p = ro.xy + rd.xy * t;
        if (t > 0.0 && abs(p.x) <= uFloorHalfSize && abs(p.y) <= uFloorHalfSize) {
            best = t;
            normal = vec3(0.0, 0.0, 1.0);
            float checker = mod(floor(p.x) + floor(p.y), 2.0);
            albedo = vec3(mix(0.46, 0.56, checker));
        }
    }
    vec3 n;
    for (int i = 0; i < uBoxCount; ++i) {
        float t = hitBox(ro, rd, uBoxMin[i], uBoxMax[i], n);
        if (t < best) { best = t; normal = n; albedo = uBoxAlbedo[i]; }
    }
    for (int i = 0; i < uColumnCount; ++i) {
        float t = hitColumn(ro, rd, uColumn[i], n);
        if (t < best) { best = t; normal = n; albedo = uColumnAlbedo[i]; }
    }
    return best;
}

bool occluded(vec3 ro, vec3 rd, float distance) {
    vec3 n;
    vec3 a;
    return trace(ro, rd, n, a) < distance;
}

// [SECTION] Light reaching a surface
// How much of a spot's cone lights the direction away from it: full within the inner cone, fading to the
// edge's share at the outer cone, nothing beyond (the cosines of both half angles, the inner one the
// larger; an outer one above 1 lets nothing through).
float coneAt(int i, vec3 away) {
    float c = dot(uLightForward[i].xyz, away);
    float cosInner = uLightForward[i].w;
    float cosOuter = uLightRight[i].w;
    if (c < cosOuter) return 0.0;
    float band = cosInner - cosOuter;
    if (band <= 1e-6) return 1.0;
    return mix(coneEdge, 1.0, smoothstep(0.0, 1.0, (c - cosOuter) / band));
}

// How much of a light at s reaches p on a surface with this normal, before the light's colour: nothing
// beyond its radius, fading towards it.
float reach(int i, vec3 s, vec3 p, vec3 normal, out vec3 toLight, out float distance) {
    vec3 l = s - p;
    distance = length(l);
    toLight = l / max(distance, 1e-4);
    float facing = dot(normal, toLight);
    float radius = uLightColor[i].w;
    if (facing <= 0.0 || radius <= 0.0 || distance >= radius) return 0.0;
    float x = distance / radius;
    float window = 1.0 - (1.0 - radiusEdge) * x * x * x * x;
    float falloff = uLightUp[i].w > 0.5 ? 0.8 : 4.0 / (1.0 + distance * distance);
    float cone = uLightArea[i].w > 0.5 ? coneAt(i, -toLight) : 1.0;
    return facing * window * falloff * cone;
}

// Whether a point q of an area light's plane, from its centre, lies on its face: its rectangle, or its
// capsule round the segment along its X axis.
bool onFace(int i, vec3 q) {
    float u = abs(dot(q, uLightRight[i].xyz));
    float v = abs(dot(q, uLightUp[i].xyz));
    float capsule = uLightCapsule[i];
    if (capsule > 0.0) {
        float along = max(u - (uLightArea[i].x - capsule), 0.0);
        return along * along + v * v <= capsule * capsule;
    }
    return u <= uLightArea[i].x && v <= uLightArea[i].y;
}

vec3 lightAt(int i, vec3 p, vec3 normal) {
    vec3 color = uLightColor[i].rgb;
    if (dot(color, color) <= 0.0) return vec3(0.0);
    vec3 center = uLightPosition[i].xyz;
    vec3 toLight;
    float distance;
    float amount = 0.0;
    if (uLightPosition[i].w > 1.5) {
        // An area light: the mean over a grid of points on its face, each seen at its face's angle.
        vec3 forward = uLightForward[i].xyz;
        for (int u = 0; u < 4; ++u) {
            for (int v = 0; v < 4; ++v) {
                vec2 at = (vec2(u, v) + 0.5) / 2.0 - 1.0;
                vec3 s = center + uLightRight[i].xyz * at.x * uLightArea[i].x + uLightUp[i].xyz * at.y * uLightArea[i].y;
                float part = reach(i, s, p, normal, toLight, distance);
                float face = dot(forward, -toLight);
                face = uLightArea[i].z > 0.5 ? abs(face) : max(face, 0.0);
                amount += part * face;
            }
        }
        amount *= 2.0 / 16.0;
        toLight = center - p;
        distance = length(toLight);
        toLight /= max(distance, 1e-4);
    } else {
        amount = reach(i, center, p, normal, toLight, distance);
    }
    if (amount <= 0.0) return vec3(0.0);
    if (occluded(p + normal * 1e-3, toLight, distance - emitterRadius)) return vec3(0.0);
    return color * amount;
}

// The nearest emitter along the ray before maxT: its colour, or a negative value when there is none.
vec3 emitterAlong(vec3 ro, vec3 rd, float maxT, out float hitT) {
    hitT = maxT;
    vec3 seen = vec3(-1.0);
    for (int i = 0; i < uLightCount; ++i) {
        vec3 center = uLightPosition[i].xyz;
        vec3 color = uLightColor[i].rgb;
        float peak = max(max(color.r, color.g), color.b);
        if (peak <= 0.0) continue; // a dark light shows nothing, not even its emitter
        vec3 glow = mix(color / peak, vec3(1.0), 0.35) * 3.0;
        float t = noHit;
        if (uLightPosition[i].w > 1.5) {
            vec3 forward = uLightForward[i].xyz;
            float d = dot(rd, forward);
            if (abs(d) > 1e-5) {
                float tp = dot(center - ro, forward) / d;
                vec3 q = ro + rd * tp - center;
                if (tp > 0.0 && onFace(i, q)) {
                    t = tp;
                    if (d > 0.0 && uLightArea[i].z < 0.5) glow = vec3(0.05); // its back
                }
            }
        } else {
            vec3 oc = ro - center;
            float b = dot(oc, rd);
            float k = dot(oc, oc) - emitterRadius * emitterRadius;
            float h = b * b - k;
            if (k > 0.0 && h >= 0.0 && -b - sqrt(h) > 0.0) t = -b - sqrt(h);
        }
        if (t < hitT) { hitT = t; seen = glow; }
    }
    return seen;
}

// [SECTION] The picture
void main() {
    vec2 ndc = gl_FragCoord.xy / uResolution * 2.0 - 1.0;
    float aspect = uResolution.x / uResolution.y;
    vec3 rd = normalize(uForward + uRight * ndc.x * uTanHalfFov * aspect + uUp * ndc.y * uTanHalfFov);
    vec3 normal;
    vec3 albedo;
    float t = trace(uEye, rd, normal, albedo);
    vec3 color;
    if (t < noHit) {
        vec3 p = uEye + rd * t;
        // A dim, shadowed moonlight and a little ambient, so that the world is there before any light is.
        vec3 moon = normalize(vec3(-0.35, -0.45, 0.82));
        float moonlight = max(dot(normal, moon), 0.0);
        if (moonlight > 0.0 && occluded(p + normal * 1e-3, moon, noHit)) moonlight = 0.0;
        vec3 incoming = vec3(0.025, 0.028, 0.036) + vec3(0.06, 0.066, 0.085) * moonlight;
        for (int i = 0; i < uLightCount; ++i) incoming += lightAt(i, p, normal);
        color = albedo * incoming;
    } else {
        color = mix(vec3(0.004, 0.005, 0.01), vec3(0.012, 0.016, 0.03), clamp(rd.z * 2.0 + 0.5, 0.0, 1.0));
    }
    float emitterT;
    vec3 glow = emitterAlong(uEye, rd, t, emitterT);
    if (glow.r >= 0.0) color = glow;
    color = vec3(1.0) - exp(-color * 1.6);
    fragColor = vec4(pow(color, vec3(1.0 / 2.2)), 1.0);
}
