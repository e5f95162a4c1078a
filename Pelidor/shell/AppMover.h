#pragma once

namespace pelidor {

/// Offers to move the application into the system's applications folder. On Linux the program
/// comes with the system's packages and has no bundle to move, so this returns at once.
class AppMover {
public:
    static void moveIfNecessary() {}
};

} // namespace pelidor
