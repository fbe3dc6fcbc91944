/*
 * Passes the technique to the base class as the root node of the tree.
 */
#include "fasextratechnique.h"

#include "fcdetechnique.h"

FASExtraTechnique::FASExtraTechnique(FASImportDocument& importDocument, FCDETechnique* technique)
    : FASExtraNode(importDocument, technique)
{
}
