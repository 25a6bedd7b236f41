/*
 * Runs the cavern part on its own in a window.
 */
#include "parts/cavern/cavern.h"
#include "window/window.h"

int main() {
    return dulm::RunInWindow(dulm::RunCavern);
}
