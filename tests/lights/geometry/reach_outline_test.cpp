// The outline of what a light reaches, traced onto the picture, against the sandbox renderer's own
// projection as the oracle (sandbox::pictureCoordinates: where the renderer's rays meet the picture). For
// each case the shapes are made again here from the light's values alone (the test's own cone, sphere and
// rectangle, sampled finely in the world) and projected by the sandbox; then
//
// - every point the add-on draws, and the middle of every segment it draws, lies within a pixel of the
//   oracle's curve (so nothing is drawn that the camera does not see: no line crosses the picture through
//   the camera), and every point of the oracle's curve inside the picture lies within a pixel of what is
//   drawn (so nothing it sees is left out): for the circle at a cone's end, its inner circle, an area
//   light's rectangle or capsule;
// - a cone's two side lines start where the light appears, end on its end circle, and touch it there;
// - a point light's outline lies where the renderer's rays through it just touch the sphere, and every place
//   in the picture where a ray stops or starts hitting the sphere lies on it.

#include "lights/geometry/light_reach.h"
#include "lights/geometry/picture_projection.h"
#include "lights/geometry/reach_outline.h"
#include "sandbox/standins/world/view_pose.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using namespace SolmaraAddon;
using sandbox::Lens;
using sandbox::Quaternion;
using sandbox::Vec3;
using sandbox::ViewPose;

constexpr float factor = 1.0f / 131072.0f; // world units per fixed-point step, the game's
constexpr int width = 1600;
constexpr int height = 900;
constexpr float fieldOfView = 60.0f; // degrees, up the picture
constexpr double onePixel = 1.0;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vec3 unit(Vec3 a) {
    return a * (1.0f / sandbox::length(a));
}

// The turn that takes the light's own axis Y, the way it shines, to `direction`, then turns it about that
// axis by `roll` radians.
Quaternion shiningAlong(Vec3 direction, float roll = 0.0f) {
    const Vec3 y{0, 1, 0};
    const Vec3 d = unit(direction);
    const float along = dot(y, d);
    Quaternion turn;
    if (along < -0.9999f) {
        turn = {0, 0, 1, 0}; // half a turn about Z
    } else {
        const Vec3 axis = cross(y, d);
        turn = sandbox::normalized({axis.x, axis.y, axis.z, 1.0f + along});
    }
    return sandbox::normalized(Tavo::hamiltonProduct(turn, sandbox::aboutAxis(y, roll)));
}

struct Light {
    int type = 0;    // 0 point, 1 spot, 2 area
    Vec3 position;   // world units
    Quaternion turn; // the way it faces
    float radius = 5.0f;
    float innerAngle = 20.0f;
    float outerAngle = 40.0f;
    int shape = 0; // an area light's: 0 its rectangle, 1 its capsule
    float sideA = 1.0f, sideB = 1.0f, sourceRadius = 0.1f, capsuleLength = 1.0f;
};

struct Camera {
    Vec3 position{0, 0, 0};
    float yaw = 0, pitch = 0, roll = 0; // degrees

    ViewPose pose() const {
        ViewPose pose =
            ViewPose::looking(position, static_cast<float>(radians(yaw)), static_cast<float>(radians(pitch)));
        pose.orientation = sandbox::normalized(Tavo::hamiltonProduct(
            pose.orientation, sandbox::aboutAxis({0, 1, 0}, static_cast<float>(radians(roll)))));
        return pose;
    }
};

struct OutlineCase {
    const char* name;
    Camera camera;
    Light light;
    ConeAngleReading reading = ConeAngleReading::fullOpening;
    int sideLines = 0;              // cone side lines that stand out
    bool endCircleWhole = true;     // the cone's end circle closed in the picture, not cut anywhere
    bool somethingInPicture = true; // something of the outline is drawn
};

void PrintTo(const OutlineCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

REDEngine::entLightComponent componentOf(const Light& light) {
    REDEngine::entLightComponent component{};
    component.position[0] = sandbox::toFixedPoint(light.position.x, factor);
    component.position[1] = sandbox::toFixedPoint(light.position.y, factor);
    component.position[2] = sandbox::toFixedPoint(light.position.z, factor);
    const float turn[4] = {light.turn.x, light.turn.y, light.turn.z, light.turn.w};
    std::memcpy(component.orientation, turn, sizeof turn);
    component.radius = light.radius;
    component.lightType = light.type;
    component.innerAngle = light.innerAngle;
    component.outerAngle = light.outerAngle;
    component.shape = light.shape;
    component.areaRectangleSideA = light.sideA;
    component.areaRectangleSideB = light.sideB;
    component.sourceRadius = light.sourceRadius;
    component.capsuleLength = light.capsuleLength;
    return component;
}

struct Point {
    double x = 0, y = 0;
};

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double t =
        length2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    return distance(p, {a.x + dx * t, a.y + dy * t});
}

bool inPicture(Point p) {
    return p.x >= 0.0 && p.x <= width && p.y >= 0.0 && p.y <= height;
}

// The oracle's side: the world through the sandbox's eyes.
class Oracle {
public:
    explicit Oracle(const ViewPose& pose)
        : pose_(pose), lens_{static_cast<float>(radians(fieldOfView)), width, height} {}

    std::optional<Point> project(Vec3 world) const {
        // Only what lies at least as far as the add-on's near depth, where it cuts its lines.
        if (!(dot(world - pose_.position, pose_.forward()) >= outlineNearDepth * 1.001)) {
            return std::nullopt;
        }
        const auto place = sandbox::pictureCoordinates(pose_, lens_, world);
        if (!place) {
            return std::nullopt;
        }
        return Point{place->x, place->y};
    }

    // The renderer's ray through a place of the picture, of unit length.
    Vec3 ray(Point p) const {
        const float tanHalf = std::tan(lens_.verticalFieldOfView * 0.5f);
        const float aspect = static_cast<float>(width) / static_cast<float>(height);
        const float ndcX = static_cast<float>(2.0 * p.x / width - 1.0);
        const float ndcY = static_cast<float>(1.0 - 2.0 * p.y / height);
        return unit(pose_.forward() + pose_.right() * (ndcX * tanHalf * aspect) +
                    pose_.up() * (ndcY * tanHalf));
    }

    Vec3 eye() const { return pose_.position; }

    // A curve of the world, parameter 0 to 1, projected in pieces no longer than half a pixel (halved where
    // they are longer), each piece a segment of the picture; pieces not in front are left out.
    std::vector<std::pair<Point, Point>> trace(const std::function<Vec3(double)>& curve, int samples) const {
        std::vector<std::pair<Point, Point>> pieces;
        for (int i = 0; i < samples; ++i) {
            subdivide(curve, static_cast<double>(i) / samples, static_cast<double>(i + 1) / samples, 0,
                      pieces);
        }
        return pieces;
    }

private:
    void subdivide(const std::function<Vec3(double)>& curve, double t0, double t1, int depth,
                   std::vector<std::pair<Point, Point>>& pieces) const {
        const std::optional<Point> a = project(curve(t0));
        const std::optional<Point> b = project(curve(t1));
        if (a && b && (distance(*a, *b) <= 0.5 || depth >= 24)) {
            pieces.emplace_back(*a, *b);
            return;
        }
        if (!a && !b && depth >= 6) {
            return; // behind the camera: nothing to see
        }
        const auto beyond = [](const std::optional<Point>& p, int side) {
            constexpr double far = 100.0;
            return p && (side == 0   ? p->x < -far
                         : side == 1 ? p->x > width + far
                         : side == 2 ? p->y < -far
                                     : p->y > height + far);
        };
        if (depth >= 8 && (a || b)) {
            for (int side = 0; side < 4; ++side) {
                if ((beyond(a, side) || !a) && (beyond(b, side) || !b)) {
                    return; // well outside the picture on one side, or there and behind the camera
                }
            }
        }
        if (depth >= 24) {
            return;
        }
        const double middle = (t0 + t1) * 0.5;
        subdivide(curve, t0, middle, depth + 1, pieces);
        subdivide(curve, middle, t1, depth + 1, pieces);
    }

    ViewPose pose_;
    Lens lens_;
};

// What the add-on drew of one part, as segments of the picture.
std::vector<std::pair<Point, Point>> drawnSegments(const PicturePolylines& lines, ReachPart part) {
    std::vector<std::pair<Point, Point>> segments;
    for (const PicturePolylines::Run& run : lines.runs) {
        if (run.tag != static_cast<int>(part)) {
            continue;
        }
        const std::size_t ends = run.closed ? run.count : run.count - 1;
        for (std::size_t i = 0; i < ends; ++i) {
            const PicturePoint& a = lines.points[run.first + i];
            const PicturePoint& b = lines.points[run.first + (i + 1) % run.count];
            segments.emplace_back(Point{a.x, a.y}, Point{b.x, b.y});
        }
    }
    return segments;
}

int runsOf(const PicturePolylines& lines, ReachPart part, bool* allClosed = nullptr) {
    int count = 0;
    bool closed = true;
    for (const PicturePolylines::Run& run : lines.runs) {
        if (run.tag == static_cast<int>(part)) {
            ++count;
            closed = closed && run.closed;
        }
    }
    if (allClosed != nullptr) {
        *allClosed = closed;
    }
    return count;
}

double nearestTo(Point p, const std::vector<std::pair<Point, Point>>& segments) {
    double nearest = std::numeric_limits<double>::infinity();
    for (const auto& [a, b] : segments) {
        nearest = std::min(nearest, distanceToSegment(p, a, b));
    }
    return nearest;
}

// Segments filed by the cells of the picture they pass near, so that a point is looked up among the few
// segments of its cell: the distance to the nearest within `reach`, or more than `reach` when none is.
class NearSegments {
public:
    NearSegments(const std::vector<std::pair<Point, Point>>& segments, double reach) : reach_(reach) {
        for (const auto& segment : segments) {
            const auto& [a, b] = segment;
            const int x0 = cellOf(std::min(a.x, b.x) - reach), x1 = cellOf(std::max(a.x, b.x) + reach);
            const int y0 = cellOf(std::min(a.y, b.y) - reach), y1 = cellOf(std::max(a.y, b.y) + reach);
            for (int y = std::max(y0, 0); y <= std::min(y1, rows - 1); ++y) {
                for (int x = std::max(x0, 0); x <= std::min(x1, columns - 1); ++x) {
                    cells_[static_cast<std::size_t>(y * columns + x)].push_back(segment);
                }
            }
        }
    }

    double distance(Point p) const {
        const int x = cellOf(p.x), y = cellOf(p.y);
        if (x < 0 || x >= columns || y < 0 || y >= rows) {
            return std::numeric_limits<double>::infinity();
        }
        return std::min(nearestTo(p, cells_[static_cast<std::size_t>(y * columns + x)]), reach_ * 2.0);
    }

private:
    static constexpr double cell = 8.0;
    static constexpr int margin = 4; // cells beyond the picture's edges
    static constexpr int columns = static_cast<int>(width / cell) + 2 * margin;
    static constexpr int rows = static_cast<int>(height / cell) + 2 * margin;
    static int cellOf(double coordinate) {
        return std::isfinite(coordinate)
                   ? static_cast<int>(std::floor(std::clamp(coordinate, -1e6, 1e6) / cell)) + margin
                   : -1;
    }

    double reach_;
    std::vector<std::vector<std::pair<Point, Point>>> cells_ =
        std::vector<std::vector<std::pair<Point, Point>>>(static_cast<std::size_t>(columns * rows));
};

// Both ways: every drawn point and segment middle in the picture near the oracle's curve, and every point of
// the oracle's curve in the picture near what is drawn.
void expectTheSameCurve(const std::vector<std::pair<Point, Point>>& drawn,
                        const std::vector<std::pair<Point, Point>>& oracle, const char* what) {
    SCOPED_TRACE(what);
    const NearSegments nearOracle(oracle, onePixel);
    const NearSegments nearDrawn(drawn, onePixel);
    int far = 0;
    for (const auto& [a, b] : drawn) {
        for (const Point p : {a, Point{(a.x + b.x) * 0.5, (a.y + b.y) * 0.5}}) {
            if (inPicture(p) && nearOracle.distance(p) > onePixel && ++far <= 3) {
                ADD_FAILURE() << "drawn at " << p.x << "," << p.y << ", " << nearestTo(p, oracle)
                              << " px from the oracle's curve";
            }
        }
    }
    int missing = 0;
    for (const auto& piece : oracle) {
        const Point p = piece.first;
        if (inPicture(p) && nearDrawn.distance(p) > onePixel && ++missing <= 3) {
            ADD_FAILURE() << "the oracle's curve at " << p.x << "," << p.y << " is " << nearestTo(p, drawn)
                          << " px from what is drawn";
        }
    }
}

// A circle of the world around `centre` in the plane across `axis`.
std::function<Vec3(double)> worldCircle(Vec3 centre, Vec3 axis, float radius) {
    const Vec3 a = unit(axis);
    const Vec3 helper = std::fabs(a.z) < 0.9f ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
    const Vec3 u = unit(cross(a, helper));
    const Vec3 v = cross(a, u);
    return [=](double t) {
        const double angle = 2.0 * std::numbers::pi * t;
        return centre + u * static_cast<float>(radius * std::cos(angle)) +
               v * static_cast<float>(radius * std::sin(angle));
    };
}

double halfAngle(float degrees, ConeAngleReading reading) {
    return radians(reading == ConeAngleReading::halfOpening ? degrees : degrees * 0.5);
}

class OutlineAgainstTheSandbox : public testing::TestWithParam<OutlineCase> {
protected:
    void SetUp() override {
        const OutlineCase& testCase = GetParam();
        sandbox::writePose(camera, testCase.camera.pose(), factor);
        pose = sandbox::readPose(camera, factor); // as the game holds it, for both sides
        const std::optional<PictureView> made =
            makePictureView(camera, fieldOfView, FieldOfViewAxis::vertical, width, height);
        ASSERT_TRUE(made);
        view = *made;
        component = componentOf(testCase.light);
        const std::optional<LightReach> reach = lightReach(component, factor, testCase.reading);
        ASSERT_TRUE(reach);
        traceReachOutline(view, *reach, outlineNearDepth / factor, lines);
        for (const PicturePoint& p : lines.points) {
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
            // Cut a little outside the picture: every point drawn is a small number.
            ASSERT_TRUE(p.x >= -pictureCutMargin - 0.01 && p.x <= width + pictureCutMargin + 0.01 &&
                        p.y >= -pictureCutMargin - 0.01 && p.y <= height + pictureCutMargin + 0.01)
                << p.x << "," << p.y;
        }
        // As the game holds it: the position in steps, the turn as given.
        const Light& light = testCase.light;
        position = {static_cast<float>(component.position[0]) * factor,
                    static_cast<float>(component.position[1]) * factor,
                    static_cast<float>(component.position[2]) * factor};
        const Quaternion q = sandbox::normalized(light.turn);
        forward = sandbox::rotate(q, {0, 1, 0});
        right = sandbox::rotate(q, {1, 0, 0});
        up = sandbox::rotate(q, {0, 0, 1});
    }

    REDEngine::CameraSystem camera{};
    ViewPose pose;
    PictureView view;
    REDEngine::entLightComponent component{};
    PicturePolylines lines;
    Vec3 position, forward, right, up;
};

TEST_P(OutlineAgainstTheSandbox, FallsWithinAPixelOfTheShapesTheSandboxSees) {
    const OutlineCase& testCase = GetParam();
    const Light& light = testCase.light;
    const Oracle oracle(pose);
    EXPECT_EQ(!lines.runs.empty(), testCase.somethingInPicture);

    if (light.type == 1) {
        const double outer = halfAngle(std::max(light.outerAngle, light.innerAngle), testCase.reading);
        const double inner = halfAngle(light.innerAngle, testCase.reading);
        const auto endCircle = [&](double angle) {
            return worldCircle(position + forward * static_cast<float>(light.radius * std::cos(angle)),
                               forward, static_cast<float>(light.radius * std::sin(angle)));
        };
        const auto end = oracle.trace(endCircle(outer), 360);
        expectTheSameCurve(drawnSegments(lines, ReachPart::coneEnd), end, "the cone's end circle");
        // The inner cone where the end circle's plane cuts it (on the sphere when that plane is behind).
        const double endDepth = light.radius * std::cos(outer);
        const auto innerCircle = endDepth > 0.0 && inner < std::numbers::pi / 2
                                     ? worldCircle(position + forward * static_cast<float>(endDepth), forward,
                                                   static_cast<float>(endDepth * std::tan(inner)))
                                     : endCircle(inner);
        expectTheSameCurve(drawnSegments(lines, ReachPart::innerConeEnd), oracle.trace(innerCircle, 360),
                           "the inner cone's circle");
        bool closed = false;
        const int endRuns = runsOf(lines, ReachPart::coneEnd, &closed);
        if (testCase.endCircleWhole) {
            EXPECT_EQ(endRuns, 1);
            EXPECT_TRUE(closed);
        } else {
            EXPECT_FALSE(endRuns == 1 && closed) << "cut where it leaves the picture or passes the camera";
        }

        // The sides: from the light to the end circle, touching it where they meet it.
        const std::vector<std::pair<Point, Point>> sides = drawnSegments(lines, ReachPart::coneSide);
        EXPECT_EQ(runsOf(lines, ReachPart::coneSide), testCase.sideLines);
        const std::optional<Point> apex = oracle.project(position);
        for (const auto& [from, to] : sides) {
            if (apex && inPicture(*apex)) {
                EXPECT_LE(distance(from, *apex), onePixel) << "a side starts where the light appears";
            }
            if (!inPicture(to)) {
                continue; // cut at the picture's edge: where it meets the circle is not drawn
            }
            EXPECT_LE(nearestTo(to, end), onePixel) << "a side ends on the end circle";
            // Touching: the whole circle on one side of the line.
            const double dx = to.x - from.x, dy = to.y - from.y;
            const double length = std::hypot(dx, dy);
            double least = std::numeric_limits<double>::infinity();
            double most = -least;
            for (const auto& piece : end) {
                const double across =
                    ((piece.first.x - from.x) * dy - (piece.first.y - from.y) * dx) / length;
                least = std::min(least, across);
                most = std::max(most, across);
            }
            EXPECT_TRUE(least >= -onePixel || most <= onePixel)
                << "the circle lies on both sides of a side line: " << least << " to " << most;
        }
        // Seen from where the light appears, the circle spans an angle; the two sides run along its two
        // edges, each within a pixel at the length it is drawn.
        if (apex && inPicture(*apex) && !end.empty() && testCase.sideLines == 2 && sides.size() == 2) {
            const double towards = std::atan2(end.front().first.y - apex->y, end.front().first.x - apex->x);
            double least = 0.0, most = 0.0;
            for (const auto& piece : end) {
                double angle = std::atan2(piece.first.y - apex->y, piece.first.x - apex->x) - towards;
                angle = std::remainder(angle, 2.0 * std::numbers::pi);
                least = std::min(least, angle);
                most = std::max(most, angle);
            }
            for (const auto& [from, to] : sides) {
                const double angle = std::remainder(std::atan2(to.y - from.y, to.x - from.x) - towards,
                                                    2.0 * std::numbers::pi);
                const double length = distance(from, to);
                EXPECT_LE(std::min(std::fabs(angle - least), std::fabs(angle - most)) * length, onePixel)
                    << "a side does not run along the circle's edge as seen from the light";
            }
        }
    }

    if (light.type == 2) {
        const float halfWidth = light.shape == 1 ? light.capsuleLength * 0.5f : light.sideA * 0.5f;
        std::function<Vec3(double)> outline;
        if (light.shape == 1) {
            // Round the end on the right, along the top, round the end on the left, along the bottom.
            const float r = light.sourceRadius;
            const auto stadium = [=, this](double t) {
                const double quarter = t * 4.0;
                const int part = std::min(3, static_cast<int>(quarter));
                const double share = quarter - part;
                const double half = std::numbers::pi;
                switch (part) {
                case 0:
                case 2: {
                    const double angle = (part == 0 ? -0.5 : 0.5) * half + share * half;
                    const Vec3 end = position + right * (part == 0 ? halfWidth : -halfWidth);
                    return end + right * static_cast<float>(r * std::cos(angle)) +
                           up * static_cast<float>(r * std::sin(angle));
                }
                case 1:
                    return position + right * static_cast<float>(halfWidth * (1.0 - 2.0 * share)) + up * r;
                default:
                    return position + right * static_cast<float>(halfWidth * (2.0 * share - 1.0)) - up * r;
                }
            };
            expectTheSameCurve(drawnSegments(lines, ReachPart::areaShape), oracle.trace(stadium, 800),
                               "the capsule");
        } else {
            const float halfHeight = light.sideB * 0.5f;
            const Vec3 corners[4] = {position + right * halfWidth + up * halfHeight,
                                     position - right * halfWidth + up * halfHeight,
                                     position - right * halfWidth - up * halfHeight,
                                     position + right * halfWidth - up * halfHeight};
            const auto rectangle = oracle.trace(
                [&](double t) {
                    const double along = t * 4.0;
                    const int side = std::min(3, static_cast<int>(along));
                    const float share = static_cast<float>(along - side);
                    return corners[side] + (corners[(side + 1) % 4] - corners[side]) * share;
                },
                400);
            expectTheSameCurve(drawnSegments(lines, ReachPart::areaShape), rectangle, "the rectangle");
        }
    }

    if (light.type == 0) {
        // Where the renderer's ray through a place passes the light's centre, less the radius: 0 on the
        // outline; per pixel across it, by how much that changes there.
        const auto miss = [&](Point p) {
            const Vec3 ray = oracle.ray(p);
            const Vec3 toCentre = position - oracle.eye();
            const float along = dot(toCentre, ray);
            return static_cast<double>(sandbox::length(toCentre - ray * along)) - light.radius;
        };
        const std::vector<std::pair<Point, Point>> drawn = drawnSegments(lines, ReachPart::sphere);
        ASSERT_EQ(drawn.empty(), !testCase.somethingInPicture);
        for (const auto& [a, b] : drawn) {
            for (const Point p : {a, Point{(a.x + b.x) * 0.5, (a.y + b.y) * 0.5}}) {
                if (!inPicture(p)) {
                    continue;
                }
                const double gradient = std::hypot(miss({p.x + 0.5, p.y}) - miss({p.x - 0.5, p.y}),
                                                   miss({p.x, p.y + 0.5}) - miss({p.x, p.y - 0.5}));
                ASSERT_LE(std::fabs(miss(p)), gradient * onePixel)
                    << "drawn at " << p.x << "," << p.y << " where no ray touches the sphere";
            }
        }
        // Every place where the rays stop hitting the sphere in front of the camera, on a grid of every
        // other pixel, lies by the outline.
        const auto hits = [&](Point p) {
            const Vec3 ray = oracle.ray(p);
            return miss(p) < 0.0 && dot(position - oracle.eye(), ray) > 0.0f;
        };
        const NearSegments nearDrawn(drawn, 1.0 + onePixel);
        int missing = 0;
        for (int y = 1; y < height; y += 2) {
            for (int x = 1; x + 2 < width; x += 2) {
                const Point here{static_cast<double>(x), static_cast<double>(y)};
                const Point next{static_cast<double>(x + 2), static_cast<double>(y)};
                if (hits(here) != hits(next) && nearDrawn.distance({x + 1.0, y + 0.0}) > 1.0 + onePixel &&
                    ++missing <= 3) {
                    ADD_FAILURE() << "the sphere's edge at " << x + 1 << "," << y << " is not drawn";
                }
            }
        }
    }
}

const Vec3 down{0, 0, -1};

INSTANTIATE_TEST_SUITE_P(
    Cases, OutlineAgainstTheSandbox,
    testing::Values(
        // A spot ahead, shining down: both sides stand out, the circle whole.
        OutlineCase{
            "SpotAhead", {{0, 0, 1.5f}}, {1, {0.5f, 8, 2.5f}, shiningAlong(down), 3.0f, 25, 50}, {}, 2},
        // The same cone across the picture, seen from its side.
        OutlineCase{"SpotFromTheSide",
                    {{0, 0, 1.5f}, 10, -5},
                    {1, {-2, 9, 1.5f}, shiningAlong({1, 0.2f, 0}), 4.0f, 30, 60},
                    {},
                    2},
        // Read as half openings, the same values make a wider cone.
        OutlineCase{"SpotAsHalfOpenings",
                    {{0, 0, 1.5f}},
                    {1, {-1, 10, 3}, shiningAlong({0.3f, 0.1f, -1}), 3.5f, 15, 30},
                    ConeAngleReading::halfOpening,
                    2},
        // Pointing at the camera, which stands within its cone: the circles, and no side stands out.
        OutlineCase{"SpotPointingAtTheCamera",
                    {{0, 0, 1.5f}},
                    {1, {0.3f, 6, 1.7f}, shiningAlong({-0.05f, -1, -0.03f}), 3.0f, 30, 60},
                    {},
                    0},
        // A narrow cone from before the camera to behind it, passing it: its end circle behind the camera is
        // not drawn, its sides are cut where they pass out of sight.
        OutlineCase{"ConeCrossingTheNearPlane",
                    {{0, 0, 1.5f}},
                    {1, {1.5f, 6, 1.8f}, shiningAlong({-0.1f, -1, 0}), 10.0f, 5, 10},
                    {},
                    2,
                    false},
        // A cone whose end circle runs from the picture round behind the camera, which stands within it.
        OutlineCase{"EndCircleCrossingTheNearPlane",
                    {{0, 0, 1.5f}},
                    {1, {-4.6961524f, 1.5f, 1.5f}, shiningAlong({1, 0, 0}), 6.0f, 40, 60},
                    {},
                    0,
                    false},
        // A point light beside the camera, its sphere reaching behind it: the part of its outline in front.
        OutlineCase{"PointLightPartlyBehind", {{0, 0, 1.5f}}, {0, {-3, 1, 1.5f}, {}, 2.9f}},
        OutlineCase{"PointLightAhead", {{0, 0, 1.5f}, -8, 3}, {0, {-1, 12, 2}, {}, 2.0f}},
        // An area light's rectangle edge-on: a line in the picture.
        OutlineCase{"AreaRectangleEdgeOn",
                    {{0, 0, 1.5f}},
                    {2, {0, 6, 1.5f}, shiningAlong({1, 0, 0}), 5.0f, 20, 40, 0, 2.0f, 1.2f}},
        OutlineCase{"AreaRectangleTurned",
                    {{0, 0, 1.5f}},
                    {2, {1, 7, 2}, shiningAlong({-0.4f, -1, 0.2f}, 0.4f), 5.0f, 20, 40, 0, 2.0f, 1.2f}},
        OutlineCase{"AreaCapsule",
                    {{0, 0, 1.5f}},
                    {2, {-1, 6, 1.4f}, shiningAlong({0.2f, -1, 0}), 5.0f, 20, 40, 1, 1, 1, 0.3f, 1.6f}},
        // The camera rolled about its own axis: the picture turns, the outline with it.
        OutlineCase{"RolledCamera",
                    {{0, 0, 1.5f}, 5, -10, 35},
                    {1, {0.8f, 9, 2.4f}, shiningAlong({0.2f, 0.1f, -1}), 3.0f, 20, 45},
                    {},
                    2}),
    [](const testing::TestParamInfo<OutlineCase>& testCase) { return std::string(testCase.param.name); });

} // namespace
