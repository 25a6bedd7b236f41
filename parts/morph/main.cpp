/*
 * Runs the morph part in a window and returns the window's result.
 */
#include "parts/morph/morph.h"
#include "window/window.h"

int main() {
    return dulm::RunInWindow(dulm::RunMorph);
}
