#include "lights/geometry/picture_polyline.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace SolmaraAddon {
namespace {

struct PlanePoint {
    double x = 0.0;
    double y = 0.0;
};

bool finite(const CameraSpacePoint& p) noexcept {
    return std::isfinite(p.right) && std::isfinite(p.forward) && std::isfinite(p.up);
}

// Where a point at or beyond the near depth (so in front of the camera) appears, outside the picture too.
PlanePoint projected(const PictureView& view, const CameraSpacePoint& p) noexcept {
    const double across = p.right / (p.forward * view.tanHalfWidth);
    const double upward = p.up / (p.forward * view.tanHalfHeight);
    return {(across + 1.0) * 0.5 * view.width, (1.0 - upward) * 0.5 * view.height};
}

CameraSpacePoint between(const CameraSpacePoint& a, const CameraSpacePoint& b, double t) noexcept {
    return {a.right + (b.right - a.right) * t, a.forward + (b.forward - a.forward) * t,
            a.up + (b.up - a.up) * t};
}

// The part of the segment at or beyond the near depth; whether either end was cut.
struct NearCut {
    CameraSpacePoint a;
    CameraSpacePoint b;
    bool aCut = false;
    bool bCut = false;
};

std::optional<NearCut> cutAtNearDepth(const CameraSpacePoint& a, const CameraSpacePoint& b,
                                      double nearDepth) noexcept {
    const bool aInFront = a.forward >= nearDepth;
    const bool bInFront = b.forward >= nearDepth;
    if (!aInFront && !bInFront) {
        return std::nullopt;
    }
    NearCut cut{a, b};
    if (aInFront && bInFront) {
        return cut;
    }
    // One end on each side: their depths differ, so this divides by no zero.
    const double t = (nearDepth - a.forward) / (b.forward - a.forward);
    CameraSpacePoint crossing = between(a, b, t);
    crossing.forward = nearDepth; // exactly, whatever the rounding
    if (aInFront) {
        cut.b = crossing;
        cut.bCut = true;
    } else {
        cut.a = crossing;
        cut.aCut = true;
    }
    return cut;
}

// Liang and Barsky's clipping of the segment a + t (b - a), 0 <= t <= 1, to the rectangle: the range of t
// inside it, or nothing.
std::optional<std::pair<double, double>> insideRectangle(PlanePoint a, PlanePoint b, double left, double top,
                                                         double right, double bottom) noexcept {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    double t0 = 0.0;
    double t1 = 1.0;
    // Each edge as p t <= q.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - left, right - a.x, a.y - top, bottom - a.y};
    for (int edge = 0; edge < 4; ++edge) {
        if (p[edge] == 0.0) {
            if (q[edge] < 0.0) {
                return std::nullopt; // parallel to this edge and outside it
            }
            continue;
        }
        const double t = q[edge] / p[edge];
        if (p[edge] < 0.0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) {
            return std::nullopt;
        }
    }
    return std::make_pair(t0, t1);
}

PicturePoint toPicture(PlanePoint a, PlanePoint b, double t) noexcept {
    return {static_cast<float>(a.x + (b.x - a.x) * t), static_cast<float>(a.y + (b.y - a.y) * t)};
}

PicturePolylines::TracedSegment traceSegment(const PictureView& view, double nearDepth,
                                             const CameraSpacePoint& a, const CameraSpacePoint& b) noexcept {
    PicturePolylines::TracedSegment traced;
    if (!finite(a) || !finite(b)) {
        return traced;
    }
    const std::optional<NearCut> cut = cutAtNearDepth(a, b, nearDepth);
    if (!cut) {
        return traced;
    }
    const PlanePoint from = projected(view, cut->a);
    const PlanePoint to = projected(view, cut->b);
    const std::optional<std::pair<double, double>> inside =
        insideRectangle(from, to, -pictureCutMargin, -pictureCutMargin, view.width + pictureCutMargin,
                        view.height + pictureCutMargin);
    if (!inside) {
        return traced;
    }
    traced.seen = true;
    traced.startCut = cut->aCut || inside->first > 0.0;
    traced.endCut = cut->bCut || inside->second < 1.0;
    traced.start = toPicture(from, to, inside->first);
    traced.end = toPicture(from, to, inside->second);
    return traced;
}

} // namespace

void tracePolyline(const PictureView& view, double nearDepth, std::span<const CameraSpacePoint> points,
                   bool closed, int tag, PicturePolylines& out) {
    const std::size_t count = points.size();
    if (count < 2 || !(nearDepth > 0.0)) {
        return;
    }
    // Most points of an outline lie in front and within the picture: each is placed once, and a segment
    // between two of them needs no cutting.
    std::vector<PicturePolylines::PlacedPoint>& placed = out.placed;
    placed.clear();
    const double left = -pictureCutMargin, top = -pictureCutMargin;
    const double right = view.width + pictureCutMargin, bottom = view.height + pictureCutMargin;
    for (const CameraSpacePoint& point : points) {
        PicturePolylines::PlacedPoint& at = placed.emplace_back();
        if (finite(point) && point.forward >= nearDepth) {
            const PlanePoint p = projected(view, point);
            at.inside = p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
            at.place = {static_cast<float>(p.x), static_cast<float>(p.y)};
        }
    }
    const std::size_t segments = closed ? count : count - 1;
    std::vector<PicturePolylines::TracedSegment>& traced = out.traced;
    traced.clear();
    bool wholeLoop = closed;
    for (std::size_t i = 0; i < segments; ++i) {
        const std::size_t next = (i + 1) % count;
        if (placed[i].inside && placed[next].inside) {
            traced.push_back({true, false, false, placed[i].place, placed[next].place});
        } else {
            traced.push_back(traceSegment(view, nearDepth, points[i], points[next]));
        }
        const PicturePolylines::TracedSegment& segment = traced.back();
        wholeLoop = wholeLoop && segment.seen && !segment.startCut && !segment.endCut;
    }
    if (wholeLoop) {
        PicturePolylines::Run run{out.points.size(), segments, true, tag};
        for (const PicturePolylines::TracedSegment& segment : traced) {
            out.points.push_back(segment.start);
        }
        out.runs.push_back(run);
        return;
    }

    // A loop is traced from a place where it breaks, so that no run needs joining to another.
    std::size_t first = 0;
    if (closed) {
        for (std::size_t i = 0; i < segments; ++i) {
            const PicturePolylines::TracedSegment& before = traced[(i + segments - 1) % segments];
            const PicturePolylines::TracedSegment& at = traced[i];
            if (!at.seen || at.startCut || !before.seen || before.endCut) {
                first = i;
                break;
            }
        }
    }
    bool running = false;
    for (std::size_t k = 0; k < segments; ++k) {
        const PicturePolylines::TracedSegment& segment = traced[(first + k) % segments];
        if (!segment.seen) {
            running = false;
            continue;
        }
        if (!running || segment.startCut) {
            out.runs.push_back(PicturePolylines::Run{out.points.size(), 1, false, tag});
            out.points.push_back(segment.start);
        }
        out.points.push_back(segment.end);
        ++out.runs.back().count;
        running = !segment.endCut;
    }
}

} // namespace SolmaraAddon
