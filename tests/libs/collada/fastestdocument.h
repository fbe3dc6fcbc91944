#pragma once

#include "fudatetime.h"

class FCDocument;

// The date the test document was made and last changed.
const FUDateTime TEST_DOCUMENT_DATE(2001, 2, 3, 4, 5, 6);

// A document with what assets and extras can hold: two contributors,
// centimetres, Z up, a document extra with nested nodes, ordered
// attributes, escaped text and id and sid attributes, a second extra type,
// and a library with asset and extra holding an entity with asset, note and
// extra.
void FillTestDocument(FCDocument& document);
