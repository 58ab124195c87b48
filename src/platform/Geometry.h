/*
 * Plain value types for points, sizes, rectangles and affine maps. A rectangle is a corner with an
 * extent, and the operations that work on edges go through between, which turns edges back into
 * that form. Rectangles and matrices meet in Matrix::map, which gives an upright box even for a
 * turned rectangle. Nothing here reports an error, so callers ask empty or invertible first where
 * it matters.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Point&) const = default;
    double length() const { return std::hypot(x, y); }
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect between(double left, double top, double right, double bottom)
    {
        // Edges that have crossed give a negative extent, which empty recognises.
        return {left, top, right - left, bottom - top};
    }

    bool operator==(const Rect&) const = default;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    // The right and bottom edges lie outside, so of two rectangles side by side just one holds a
    // point on the shared edge.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool contains(const Rect& r) const
    {
        // Here shared edges are allowed: a rectangle contains itself.
        return r.x >= x && r.right() <= right() && r.y >= y && r.bottom() <= bottom();
    }
    std::array<Point, 4> corners() const { return {{{x, y}, {right(), y}, {right(), bottom()}, {x, bottom()}}}; }
    Rect grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    // With x 0.5 and width 1 the edges 0.5 and 1.5 become 0 and 2, so the width grows to 2.
    Rect roundedOut() const { return between(std::floor(x), std::floor(y), std::ceil(right()), std::ceil(bottom())); }

    Rect united(const Rect& other) const
    {
        // An empty rectangle has no say. Otherwise a default one would stretch every union to the
        // origin.
        if (empty() || other.empty())
            return empty() ? other : *this;
        return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
            std::max(bottom(), other.bottom()));
    }

    Rect intersected(const Rect& other) const
    {
        const Rect common = between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
            std::min(bottom(), other.bottom()));
        // Spans 0 to 2 and 5 to 6 give left 5 and right 2, a width of -3. All such results become
        // the same zero rectangle.
        return common.empty() ? Rect {} : common;
    }
};

constexpr double radiansPerDegree = std::numbers::pi / 180;

// An affine map: x' = a x + c y + tx, y' = b x + d y + ty. Single precision, since bundles hold many thousands.
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix of(double a, double b, double c, double d, double tx, double ty)
    {
        return {float(a), float(b), float(c), float(d), float(tx), float(ty)};
    }
    static Matrix translation(Point by) { return of(1, 0, 0, 1, by.x, by.y); }
    static Matrix scaling(double x, double y) { return of(x, 0, 0, y, 0, 0); }
    static Matrix unitSquareTo(const Rect& r) { return of(r.width, 0, 0, r.height, r.x, r.y); }

    // Clockwise on the screen, where y points down.
    static Matrix rotation(double degrees)
    {
        // At 90 degrees the sine is 1 and the cosine 0, so (1, 0) maps to (0, 1), which is down on
        // the screen.
        const double sine = std::sin(degrees * radiansPerDegree);
        const double cosine = std::cos(degrees * radiansPerDegree);
        return of(cosine, sine, -sine, cosine, 0, 0);
    }

    bool operator==(const Matrix&) const = default;
    double determinant() const { return double(a) * d - double(b) * c; }
    // isnormal refuses zero, infinity and NaN. The limit refuses maps that are almost flat: a
    // scale of 1e-7 on both axes has a determinant of 1e-14.
    bool invertible() const { return std::isnormal(determinant()) && std::abs(determinant()) > 1e-12; }
    double largestScale() const { return std::max(std::hypot(a, b), std::hypot(c, d)); }
    Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // The upright box round the mapped rectangle.
    Rect map(const Rect& r) const
    {
        if (r.empty())
            return {};
        // The centre maps to the centre, and the absolute factors give the extent: 10 by 4 turned
        // by 90 degrees comes out 4 wide and 10 high.
        const Point centre = map(r.centre());
        const double width = std::abs(a) * r.width + std::abs(c) * r.height;
        const double height = std::abs(b) * r.width + std::abs(d) * r.height;
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    Matrix inverted() const
    {
        // Needs an invertible map, since a determinant of 0 makes k infinite.
        const double k = 1 / determinant();
        return of(
            d * k, -b * k, -c * k, a * k, (double(c) * ty - double(d) * tx) * k, (double(b) * tx - double(a) * ty) * k);
    }

    // The right-hand map is applied first.
    Matrix operator*(const Matrix& m) const
    {
        return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d, a * m.tx + c * m.ty + tx,
            b * m.tx + d * m.ty + ty};
    }
};

constexpr Rect unitSquare {0, 0, 1, 1};

} // namespace platform
