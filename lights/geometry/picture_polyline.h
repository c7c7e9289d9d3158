#pragma once

// Lines of the world over the picture: a polyline of points in the camera's axes traced onto the picture as
// the game camera forms it (picture_projection.h). Straight lines stay straight in a perspective picture, so
// each segment is traced by its two ends. What lies nearer than a near depth (behind the camera among it) is
// cut off at that depth, so that no line crosses the picture through the camera; what lies beyond the
// picture is cut off a little outside its edges, so that every point drawn is a small number however near
// the near depth it came from. A polyline becomes the runs of it that can be seen.

#include "lights/geometry/picture_projection.h"

#include <cstddef>
#include <span>
#include <vector>

namespace SolmaraAddon {

// How far outside the picture's edges lines are cut, in pixels: beyond the width of any line drawn.
inline constexpr double pictureCutMargin = 16.0;

// Runs of points in the picture, one after another in one buffer, each with the tag its caller gave it.
// Kept from frame to frame, so that its storage is reused.
struct PicturePolylines {
    struct Run {
        std::size_t first = 0; // its first point in `points`
        std::size_t count = 0; // two or more
        bool closed = false;   // its last point joins its first
        int tag = 0;
    };
    std::vector<PicturePoint> points;
    std::vector<Run> runs;

    void clear() noexcept {
        points.clear();
        runs.clear();
    }

    // What a segment of the polyline being traced became, kept here to reuse its storage.
    struct TracedSegment {
        bool seen = false;
        bool startCut = false; // it begins where it was cut, not at its own first end
        bool endCut = false;
        PicturePoint start;
        PicturePoint end;
    };
    std::vector<TracedSegment> traced;
    // Where each point of the polyline being traced appears, when it is in front and within the cut lines.
    struct PlacedPoint {
        bool inside = false;
        PicturePoint place;
    };
    std::vector<PlacedPoint> placed;
    // A polyline being made before it is traced, for the same reason.
    std::vector<CameraSpacePoint> curve;
};

// Appends the runs of the polyline (closed: its last point joins its first) that can be seen in front of
// `nearDepth` (steps along the camera's forward axis, positive) and within the picture, each tagged `tag`.
// Points that are not finite break the polyline there.
void tracePolyline(const PictureView& view, double nearDepth, std::span<const CameraSpacePoint> points,
                   bool closed, int tag, PicturePolylines& out);

} // namespace SolmaraAddon
