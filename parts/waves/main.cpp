/*
 * Runs the waves part in a window and returns the window's result.
 */
#include "parts/waves/waves.h"
#include "window/window.h"

int main() {
    return dulm::RunInWindow(dulm::RunWaves);
}
