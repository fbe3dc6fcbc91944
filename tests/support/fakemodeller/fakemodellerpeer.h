#pragma once

// Runs as the modeller the bridge launches: waits for the message map, says
// it is ready, takes each node block the bridge sends and logs what it
// received as JSON lines in "received.jsonl" of the working folder. With
// FAKEMODELLER_HOLD set it keeps the first block's lock for ever, as a peer
// that hangs would. With FAKEMODELLER_RETURN set it sends each block back
// (fakemodellerreturn.h) once the bridge has let go of its own, and waits
// for the bridge's eDataReadDone before it drops it. SIGTERM makes it post eAppClosed and leave.
int runFakeModellerPeer();
