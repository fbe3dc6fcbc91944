#pragma once

// Plays the Veltra application on the other side of the bridge. Launched
// (`invited` false) it waits for the bridge's message map; invited it makes
// the map itself and leaves eVeltraBridge waiting in it, as when the Veltra
// application starts Nuvora. It takes every message, reads each node record
// and answers as the protocol asks, logging what it saw as JSON lines in
// "received.jsonl" of the working folder. The test steers it through lines
// appended to "commands.txt" there:
//   mesh NAME X Y Z [S] send a square mesh of side S (10) at that offset (eDataSent)
//   scene STEP PATH     ask for the scene at PATH to be loaded (eLoadScene)
//   last-after N        answer the N-th record with eLastMessage
//   closed              post eAppClosed and leave
// SIGTERM makes it leave at once.
int runFakeVeltraPeer(bool invited);
