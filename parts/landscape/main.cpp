/*
 * Program entry that runs the landscape part by itself in a window.
 */
#include "parts/landscape/landscape.h"
#include "window/window.h"

int main() {
    return dulm::RunInWindow(dulm::WithClosingPicture(dulm::RunLandscape));
}
