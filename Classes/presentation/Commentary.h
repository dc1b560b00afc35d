#pragma once

/// Chooses the commentary and sends it to the host. Main thread only.
struct Commentary {
    /// Speaks the lines of a played tic, once its goal and its statistics have been counted.
    static void statusString(int index);
};
