#pragma once

#include "lscconfiguration.h"

class QIODevice;
class QString;

// Reads the text of a lip-sync configuration (.lsc) into plain lists. Lines
// it does not understand are skipped; numbers that do not parse are skipped
// as well, while their channel still joins its list.
class LscReader {
public:
    enum Result { Ok = 0, ChannelNotPlaced = 81 };

    // Replaces `configuration` with what `device` (open for reading) holds.
    static int read(QIODevice& device, LscConfiguration& configuration);
    static int readText(const QString& text, LscConfiguration& configuration);

    // The index of a gesture by its exact name; -1 for any other text.
    static int gestureIndex(const QString& name);
};
