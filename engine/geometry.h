/*
 * Supplies the value types for places and extents. A box is kept as a centre and a size, and its
 * edges are worked out on demand; y grows downwards, so the top is the smaller value.
 */
#pragma once

namespace engine {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }

struct Size {
    double width = 0;
    double height = 0;

    constexpr Point centre() const { return {width / 2, height / 2}; }
    bool operator==(const Size&) const = default;
};

struct Box {
    Point centre;
    Size size;

    constexpr double left() const { return centre.x - size.width / 2; }
    constexpr double right() const { return centre.x + size.width / 2; }
    constexpr double top() const { return centre.y - size.height / 2; }
    constexpr double bottom() const { return centre.y + size.height / 2; }

    // The edges count as inside, so a box from 0 to 10 contains 10.
    constexpr bool contains(Point point) const {
        return point.x >= left() && point.x <= right() && point.y >= top() && point.y <= bottom();
    }
    // Strict, unlike contains: boxes from 0 to 10 and from 10 to 20 do not overlap.
    constexpr bool overlaps(const Box& other) const {
        return left() < other.right() && other.left() < right() && top() < other.bottom() &&
               other.top() < bottom();
    }
    bool operator==(const Box&) const = default;
};

} // namespace engine
