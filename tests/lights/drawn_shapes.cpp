/*
 * Reduces recorded draw calls to one normal line of text per shape, so that a disc drawn as a
 * circle and the same disc drawn as a polygon read alike. Each call is split into words: the first
 * names the call, words with a comma are points, and key=value words give colour, radius and
 * thickness. The points of polygons and polylines are averaged and tested for lying on a circle
 * before the shape gets its name. One that fails the test keeps its whole call in the result, so
 * that a comparison shows it instead of losing it.
 */
#include "lights/drawn_shapes.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string_view>

namespace lights_testing {
namespace {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

std::string rounded(double value) {
    char text[32];
    // Tiny values become a plain zero first; otherwise -0.004 would print as "-0.00" and end up as
    // "-0", which differs from "0".
    std::snprintf(text, sizeof text, "%.2f", std::fabs(value) < 0.005 ? 0.0 : value);
    std::string result = text;
    // The decimal point stops this loop, so zeros of the whole part survive: "562.50" becomes
    // "562.5", and "500.00" becomes "500." and then "500".
    while (result.ends_with('0')) {
        result.pop_back();
    }
    if (result.ends_with('.')) {
        result.pop_back();
    }
    return result;
}

std::string at(Point point) {
    return rounded(point.x) + ',' + rounded(point.y);
}

// The words of a call: "AddLine 500,500 476,500 col=#... thickness=4".
std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

bool isPoint(const std::string& word) {
    return word.find(',') != std::string::npos && word.find('=') == std::string::npos;
}

double numberOf(const std::string& text) {
    return std::strtod(text.c_str(), nullptr); // 0 for what is no number
}

Point pointOf(const std::string& word) {
    const std::size_t comma = word.find(',');
    return {numberOf(word.substr(0, comma)), numberOf(word.substr(comma + 1))};
}

std::string valueOf(const std::vector<std::string>& words, std::string_view key) {
    for (const std::string& word : words) {
        // The '=' must follow the key at once, so that "col" does not match a longer key that
        // begins with it. A missing key gives an empty text, which numberOf reads as 0.
        if (word.starts_with(key) && word.size() > key.size() && word[key.size()] == '=') {
            return word.substr(key.size() + 1);
        }
    }
    return {};
}

std::vector<Point> pointsOf(const std::vector<std::string>& words) {
    std::vector<Point> points;
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (isPoint(words[i])) {
            points.push_back(pointOf(words[i]));
        }
    }
    return points;
}

// The circle a polygon's points lie on, when they all lie on one round their middle; a radius of -1 if not.
std::pair<Point, double> circleThrough(const std::vector<Point>& points) {
    Point centre;
    for (const Point& point : points) {
        // The mean is the centre only when the points are spread evenly round it. Without points
        // the loop does not run, so nothing is divided by zero.
        centre.x += point.x / static_cast<double>(points.size());
        centre.y += point.y / static_cast<double>(points.size());
    }
    double radius = -1.0;
    for (const Point& point : points) {
        const double distance = std::hypot(point.x - centre.x, point.y - centre.y);
        // Each distance is compared with that of the point before; the negative start value lets
        // the first one through.
        if (radius >= 0.0 && std::fabs(distance - radius) > 0.01) {
            return {centre, -1.0};
        }
        radius = distance;
    }
    // Fewer than eight points are no circle, since the four corners of a square are also equally
    // far from their middle.
    return {centre, points.size() >= 8 ? radius : -1.0};
}

} // namespace

std::vector<std::string> shapesOf(const std::vector<std::string>& calls) {
    std::vector<std::string> shapes;
    for (const std::string& line : calls) {
        const std::vector<std::string> words = wordsOf(line);
        if (words.empty()) {
            continue;
        }
        const std::string& call = words[0];
        if (!call.starts_with("Add")) {
            continue;
        }
        const std::string colour = valueOf(words, "col");
        const std::vector<Point> points = pointsOf(words);
        if (call == "AddCircleFilled" && !points.empty()) {
            shapes.push_back("disc " + at(points[0]) + " r=" + rounded(numberOf(valueOf(words, "radius"))) +
                             ' ' + colour);
        } else if (call == "AddCircle" && !points.empty()) {
            shapes.push_back("ring " + at(points[0]) + " r=" + rounded(numberOf(valueOf(words, "radius"))) +
                             " thickness=" + valueOf(words, "thickness") + ' ' + colour);
        } else if (call == "AddConvexPolyFilled" || call == "AddPolyline") {
            const auto [centre, radius] = circleThrough(points);
            // A filled polygon is closed by nature, while a polyline needs the closed flag: an
            // open one round a centre is no ring.
            const bool closed = call == "AddConvexPolyFilled" || valueOf(words, "flags") == "1";
            if (radius < 0.0 || !closed) {
                shapes.push_back(call + " of no circle: " + line);
            } else if (call == "AddConvexPolyFilled") {
                shapes.push_back("disc " + at(centre) + " r=" + rounded(radius) + ' ' + colour);
            } else {
                // Dear ImGui strokes a circle of radius 7.5 through points at radius 7, so half a
                // pixel is added back to make both forms read r=7.5.
                shapes.push_back("ring " + at(centre) + " r=" + rounded(radius + 0.5) +
                                 " thickness=" + valueOf(words, "thickness") + ' ' + colour);
            }
        } else if (call == "AddLine" && points.size() == 2) {
            shapes.push_back("line " + at(points[0]) + ' ' + at(points[1]) +
                             " thickness=" + valueOf(words, "thickness") + ' ' + colour);
        } else if (call == "AddTriangleFilled" && points.size() == 3) {
            shapes.push_back("triangle " + at(points[0]) + ' ' + at(points[1]) + ' ' + at(points[2]) + ' ' +
                             colour);
        } else if (call == "AddText" && !points.empty()) {
            // The label is cut from the raw line, because splitting it into words has lost its
            // exact spacing.
            const std::size_t quote = line.find('"');
            shapes.push_back("label " + at(points[0]) + ' ' + colour + ' ' +
                             (quote != std::string::npos ? line.substr(quote) : std::string()));
        }
    }
    return shapes;
}

} // namespace lights_testing
