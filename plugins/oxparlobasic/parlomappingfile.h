#pragma once

#include "lscconfiguration.h"

class QIODevice;

// The engine's mapping file: for each phoneme the weights of every speech
// channel, in INI form with line feeds only.
class ParloMappingFile {
public:
    static void write(QIODevice& device, const LscConfiguration& configuration);
};
