/*
 * Program entry that runs the glint part by itself in a window.
 */
#include "parts/glint/glint.h"
#include "window/window.h"

int main() {
    return dulm::RunInWindow(dulm::WithClosingPicture(dulm::RunGlint));
}
