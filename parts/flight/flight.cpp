/*
 * Plays the slideshow and then the star flight on one shared timer.
 */
#include "parts/flight/flight.h"

#include "parts/flight/box_slides.h"
#include "parts/flight/star_flight.h"

void dulm::RunFlight(Machine& pc) {
    SyncTimer timer{pc};
    flight::RunBoxSlides(pc, timer);
    flight::RunStarFlight(pc, timer);
}
