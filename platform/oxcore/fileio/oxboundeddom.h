#pragma once

#include "oxcore_export.h"

#include <QString>

class QByteArray;
class QDomDocument;
class QIODevice;

// Builds a DOM only from XML whose nesting and element count stay within
// bounds that no file of ours comes near. Qt's DOM builds and frees its tree
// recursively, so a document nested a few thousand levels deep overflows the
// stack, and a huge one takes gigabytes: the document is first measured with a
// streaming reader that keeps nothing, and refused before any tree is built.
// Every reader that parses into a QDomDocument goes through here.
class OXCORE_EXPORT OxBoundedDom {
public:
    static constexpr int kMaxDepth = 256;
    static constexpr int kMaxElements = 1 << 18;

    // As QDomDocument::setContent without namespace processing: false, the
    // document left empty and the reason and place in the optional outputs,
    // for content that is not well-formed or goes beyond the bounds.
    static bool setContent(QDomDocument& document, const QByteArray& content, QString* message = nullptr, int* line = nullptr,
                           int* column = nullptr);
    // Reads the device (open for reading) to its end first.
    static bool setContent(QDomDocument& document, QIODevice* device, QString* message = nullptr, int* line = nullptr,
                           int* column = nullptr);
};
