#pragma once

#include "model/Cell.h"
#include "platform/Geometry.h"

/// How the server's grid lies on the pitch picture. Points are those of the pitch layer: the centre spot is the origin,
/// and y grows towards row 0.
class PitchGrid {
public:
    explicit PitchGrid(platform::Size picture)
        : _half(picture.centre()), _cell{(picture.width - 2 * SIDE_MARGIN) / grid::RIGHT_GOAL_LINE,
                                         (picture.height - 2 * TOP_MARGIN) / grid::BOTTOM_TOUCH_LINE} {}

    float cellWidth() const { return _cell.width; }
    float cellHeight() const { return _cell.height; }

    float x(int column) const { return column * _cell.width + SIDE_MARGIN - _half.x; }
    float y(int row) const { return _half.y - row * _cell.height - TOP_MARGIN; }
    platform::Point point(Cell cell) const { return {x(cell.x), y(cell.y)}; }
    /// Where the right goal line meets the top touch line. The other corners mirror it about the centre spot.
    platform::Point corner() const { return _half - platform::Point{SIDE_MARGIN, TOP_MARGIN}; }
    /// The column at this x, with its fraction.
    float columnAt(float x) const { return (x + _half.x - SIDE_MARGIN) / _cell.width; }

    /// The direction from one cell to another as the viewer sees it, in radians counter-clockwise.
    float direction(Cell from, Cell to) const { return (point(to) - point(from)).angle(); }
    /// The point so many cells on from `cell` in this direction.
    platform::Point beyond(Cell cell, float cells, float radians) const {
        return point(cell) +
               platform::Point{cells * _cell.width * std::cos(radians), cells * _cell.height * std::sin(radians)};
    }

private:
    /// The points between the picture's edges and the lines.
    static constexpr float SIDE_MARGIN = 65, TOP_MARGIN = 75;

    platform::Point _half;
    platform::Size _cell;
};
