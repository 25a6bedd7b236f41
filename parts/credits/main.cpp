/*
 * Runs the credits part on its own in a window.
 */
#include "parts/credits/credits.h"
#include "window/window.h"

int main() {
    return dulm::RunInWindow(dulm::RunCredits);
}
