/*
 * Runs the demo in a window, whose result becomes the exit code.
 */
#include "driver/demo.h"
#include "window/window.h"

int main() {
    return dulm::RunInWindow(dulm::RunDemoAndLinger);
}
