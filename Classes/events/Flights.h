#pragma once

// The geometry of the ball's flights, apart from any scene.

#include "model/Tic.h"
#include "platform/Geometry.h"

/// The side of its line of travel to which a ball swerves.
enum class Swerve { LEFT, RIGHT };

/// How large a pass of so many cells looks at its highest.
float passPeakScale(float cells, TicStatus before);

/// A cross bows out towards its touch line; a goal kick swerves by whether it goes up or down the pitch.
Swerve crossSwerve(const tic& before, const tic& now);
/// A corner played along the goal line bows into the pitch; any other swerves either way, at random.
Swerve cornerSwerve(Cell corner, Cell target);
/// The offset of a curve's control points from the straight `travel`, which must not be zero.
platform::Point swerveOffset(platform::Point travel, Swerve side, float length);

/// By how many whole degrees a curling shot from this column starts off its line. `curl` is from 5 to 9.
int shotBendDegrees(int column, int curl);

/// Where a ball kicked along `travel` is, seen from the end of it, once it has gone `reach` further across the pitch.
/// One kicked straight up or down the pitch goes that much further along its own line.
platform::Point kickLineExtension(platform::Point travel, float reach);
