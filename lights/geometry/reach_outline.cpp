#include "lights/geometry/reach_outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SolmaraAddon {
namespace {

using Vector = std::array<double, 3>;

constexpr double pi = std::numbers::pi;
constexpr double chordPixels = 0.35; // how far a chord may lie from its arc
constexpr int fewestSegments = 12;
constexpr int mostSegments = 360;

double dot(const Vector& a, const Vector& b) noexcept {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The camera's axes as a point's coordinates: right, forward, up.
CameraSpacePoint pointInCameraSpace(const PictureView& view, const Vector& world) noexcept {
    const Vector offset = {world[0] - view.origin[0], world[1] - view.origin[1], world[2] - view.origin[2]};
    return {dot(offset, view.right), dot(offset, view.forward), dot(offset, view.up)};
}

CameraSpacePoint directionInCameraSpace(const PictureView& view, const Vector& world) noexcept {
    return {dot(world, view.right), dot(world, view.forward), dot(world, view.up)};
}

CameraSpacePoint plus(const CameraSpacePoint& a, const CameraSpacePoint& b, double scale) noexcept {
    return {a.right + b.right * scale, a.forward + b.forward * scale, a.up + b.up * scale};
}

double dot(const CameraSpacePoint& a, const CameraSpacePoint& b) noexcept {
    return a.right * b.right + a.forward * b.forward + a.up * b.up;
}

CameraSpacePoint cross(const CameraSpacePoint& a, const CameraSpacePoint& b) noexcept {
    // In the order right, forward, up, which is the order x, y, z of the camera's own axes.
    return {a.forward * b.up - a.up * b.forward, a.up * b.right - a.right * b.up,
            a.right * b.forward - a.forward * b.right};
}

CameraSpacePoint unit(const CameraSpacePoint& a) noexcept {
    const double length = std::sqrt(dot(a, a));
    return {a.right / length, a.forward / length, a.up / length};
}

// A light's place and axes in the camera's axes.
struct Frame {
    CameraSpacePoint position;
    CameraSpacePoint right;
    CameraSpacePoint forward;
    CameraSpacePoint up;
};

// The arc from `from` to `to` radians of the circle around `centre` in the plane of u and v, appended to
// the curve with `segments` segments (so segments + 1 points).
void appendArc(std::vector<CameraSpacePoint>& curve, const CameraSpacePoint& centre,
               const CameraSpacePoint& u, const CameraSpacePoint& v, double radius, double from, double to,
               int segments) {
    // Turned on by one step at a time (a few hundred steps leave no error worth a pixel's fraction).
    const double step = (to - from) / static_cast<double>(segments);
    const double stepCos = std::cos(step), stepSin = std::sin(step);
    double c = std::cos(from), s = std::sin(from);
    for (int i = 0; i <= segments; ++i) {
        curve.push_back(plus(plus(centre, u, radius * c), v, radius * s));
        const double turned = c * stepCos - s * stepSin;
        s = s * stepCos + c * stepSin;
        c = turned;
    }
}

void traceCircle(const PictureView& view, double nearDepth, const CameraSpacePoint& centre,
                 const CameraSpacePoint& u, const CameraSpacePoint& v, double radius, ReachPart part,
                 PicturePolylines& out) {
    std::vector<CameraSpacePoint>& curve = out.curve;
    curve.clear();
    const int segments = circleSegments(view, centre, u, v, radius, nearDepth);
    appendArc(curve, centre, u, v, radius, 0.0, 2.0 * pi, segments);
    curve.pop_back(); // the loop closes on its first point
    tracePolyline(view, nearDepth, curve, true, static_cast<int>(part), out);
}

void traceLine(const PictureView& view, double nearDepth, const CameraSpacePoint& from,
               const CameraSpacePoint& to, ReachPart part, PicturePolylines& out) {
    const CameraSpacePoint ends[2] = {from, to};
    tracePolyline(view, nearDepth, ends, false, static_cast<int>(part), out);
}

void traceCone(const PictureView& view, double nearDepth, const Frame& light, const ReachCone& cone,
               PicturePolylines& out) {
    const double outer = cone.angles.outer;
    const CameraSpacePoint end = plus(light.position, light.forward, cone.length * std::cos(outer));
    traceCircle(view, nearDepth, end, light.right, light.up, cone.length * std::sin(outer),
                ReachPart::coneEnd, out);
    // The inner cone's circle where the end circle's plane cuts it, so that on a floor at the cone's end both
    // lie on it; where that plane does not lie before the light, where the inner cone meets the sphere.
    const double inner = cone.angles.inner;
    const double endDepth = cone.length * std::cos(outer);
    if (inner > 0.0 && endDepth > 0.0 && inner < pi * 0.5) {
        traceCircle(view, nearDepth, end, light.right, light.up, endDepth * std::tan(inner),
                    ReachPart::innerConeEnd, out);
    } else if (inner > 0.0) {
        const CameraSpacePoint innerEnd = plus(light.position, light.forward, cone.length * std::cos(inner));
        traceCircle(view, nearDepth, innerEnd, light.right, light.up, cone.length * std::sin(inner),
                    ReachPart::innerConeEnd, out);
    }

    // The sides: the generators along which the cone's tangent plane holds the camera. With w from the
    // light to the camera, the plane along the generator at angle phi around the axis holds it when
    // m cos(outer) cos(phi - alpha) = sin(outer) (w . axis), m and alpha being w's length and angle across
    // the axis.
    const CameraSpacePoint w = {-light.position.right, -light.position.forward, -light.position.up};
    const double along = dot(w, light.forward);
    const double acrossU = dot(w, light.right);
    const double acrossV = dot(w, light.up);
    const double across = std::hypot(acrossU, acrossV);
    const double lhs = across * std::cos(outer);
    const double rhs = std::sin(outer) * along;
    if (!(std::fabs(rhs) < std::fabs(lhs))) {
        return; // the camera is within the cone (or on its axis): no side stands out
    }
    const double alpha = std::atan2(acrossV, acrossU);
    const double spread = std::acos(rhs / lhs);
    const double toEnd = cone.length * std::cos(outer);
    const double toSide = cone.length * std::sin(outer);
    for (const double phi : {alpha + spread, alpha - spread}) {
        // The generator's end, on the cone's end circle.
        const CameraSpacePoint tip =
            plus(plus(plus(light.position, light.forward, toEnd), light.right, toSide * std::cos(phi)),
                 light.up, toSide * std::sin(phi));
        traceLine(view, nearDepth, light.position, tip, ReachPart::coneSide, out);
    }
}

void traceSphere(const PictureView& view, double nearDepth, const CameraSpacePoint& centre, double radius,
                 PicturePolylines& out) {
    const double distance = std::sqrt(dot(centre, centre));
    if (!(distance > radius)) {
        return; // the camera is inside it: every line of sight meets it
    }
    // The lines of sight that touch the sphere touch it along a circle nearer than its centre.
    const CameraSpacePoint normal = {centre.right / distance, centre.forward / distance,
                                     centre.up / distance};
    const double ratio = radius / distance;
    const CameraSpacePoint touchCentre = plus({}, centre, 1.0 - ratio * ratio);
    const double touchRadius = radius * std::sqrt(1.0 - ratio * ratio);
    const CameraSpacePoint upward =
        std::fabs(normal.up) < 0.9 ? CameraSpacePoint{0.0, 0.0, 1.0} : CameraSpacePoint{1.0, 0.0, 0.0};
    const CameraSpacePoint u = unit(cross(normal, upward));
    const CameraSpacePoint v = cross(normal, u);
    traceCircle(view, nearDepth, touchCentre, u, v, touchRadius, ReachPart::sphere, out);
}

void traceArea(const PictureView& view, double nearDepth, const Frame& light, const ReachArea& area,
               PicturePolylines& out) {
    std::vector<CameraSpacePoint>& curve = out.curve;
    curve.clear();
    if (area.shape == ReachArea::Shape::rectangle) {
        for (const auto& [x, z] :
             {std::pair{1.0, 1.0}, std::pair{-1.0, 1.0}, std::pair{-1.0, -1.0}, std::pair{1.0, -1.0}}) {
            curve.push_back(
                plus(plus(light.position, light.right, x * area.halfWidth), light.up, z * area.halfHeight));
        }
    } else {
        // A half circle at each end, joined by the two straight sides.
        const CameraSpacePoint ends[2] = {plus(light.position, light.right, area.halfWidth),
                                          plus(light.position, light.right, -area.halfWidth)};
        const int segments = std::max(
            2, circleSegments(view, ends[0], light.right, light.up, area.capsuleRadius, nearDepth) / 2);
        appendArc(curve, ends[0], light.right, light.up, area.capsuleRadius, -pi * 0.5, pi * 0.5, segments);
        appendArc(curve, ends[1], light.right, light.up, area.capsuleRadius, pi * 0.5, pi * 1.5, segments);
    }
    tracePolyline(view, nearDepth, curve, true, static_cast<int>(ReachPart::areaShape), out);
}

} // namespace

int circleSegments(const PictureView& view, const CameraSpacePoint& centre, const CameraSpacePoint& u,
                   const CameraSpacePoint& v, double radius, double nearDepth) noexcept {
    // Its points lie as much nearer than its centre as its plane turns away from facing the camera.
    const double nearest = std::max(centre.forward - radius * std::hypot(u.forward, v.forward), nearDepth);
    const double pixelsPerStep = view.height * 0.5 / view.tanHalfHeight / nearest;
    const double pixels = radius * pixelsPerStep; // the circle's radius in pixels where it is nearest
    if (!(pixels > chordPixels)) {
        return fewestSegments; // also for what is not a number
    }
    // A chord of angle a lies at most pixels (1 - cos(a / 2)) from its arc.
    const double halfChordCosine = 1.0 - chordPixels / pixels;
    if (!(halfChordCosine < std::cos(pi / mostSegments))) {
        return mostSegments; // also before acos gives 0 for a circle that is huge in the picture
    }
    const double segments = pi / std::acos(halfChordCosine);
    return std::clamp(static_cast<int>(std::ceil(segments)), fewestSegments, mostSegments);
}

void traceReachOutline(const PictureView& view, const LightReach& reach, double nearDepth,
                       PicturePolylines& out) {
    if (!(nearDepth > 0.0) || !std::isfinite(nearDepth)) {
        return;
    }
    const Frame light{pointInCameraSpace(view, reach.position), directionInCameraSpace(view, reach.right),
                      directionInCameraSpace(view, reach.forward), directionInCameraSpace(view, reach.up)};
    if (reach.sphereRadius) {
        traceSphere(view, nearDepth, light.position, *reach.sphereRadius, out);
    }
    if (reach.area) {
        traceArea(view, nearDepth, light, *reach.area, out);
    }
    if (reach.cone) {
        traceCone(view, nearDepth, light, *reach.cone, out);
    }
}

} // namespace SolmaraAddon
