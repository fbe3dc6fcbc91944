#pragma once

class OxNode;

// Adds to the scene the node "holder" with a property of every class, keyed
// with each interpolation: "bend" (float, keys Linear, Step, Spline, TCB),
// "single" (one key), "count" (int), "choice" (enumeration), "tint"
// (colour), "reach" (numeric node), "driven" (linked to bend), "file",
// "note" (string) and "target" (node).
OxNode* buildPropertyScene();
