#pragma once

// For whoever runs the application on a stepped clock, where the socket threads do not tick by themselves. A frame is:
// advance the clock, let the server run, `stepSockets`, run the frame. Holding the clock still while
// `socketsAwaitServer`, with more steps, makes a run independent of the machine's speed.

/// One tick of both connections, after taking in whatever has arrived. It never waits for a server.
void stepSockets();
/// Whether a server has yet to accept a connection or to answer a frame.
bool socketsAwaitServer();
/// Whether further steps and frames would send or deliver something.
bool socketsHaveWork();
