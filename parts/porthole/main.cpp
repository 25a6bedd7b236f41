/*
 * Runs the porthole part in a window and returns the window's result.
 */
#include "parts/porthole/porthole.h"
#include "window/window.h"

int main() {
    return dulm::RunInWindow(dulm::RunPorthole);
}
