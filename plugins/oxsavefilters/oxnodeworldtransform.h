#pragma once

class OxNode;

// Multiplies the current GL matrix by the node's world transform.
void oxMultWorldTransform(const OxNode& node);
