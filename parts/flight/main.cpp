/*
 * Runs the flight part by itself in a window.
 */
#include "parts/flight/flight.h"
#include "window/window.h"

int main() {
    return dulm::RunInWindow(dulm::RunFlight);
}
