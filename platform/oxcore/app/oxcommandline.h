#pragma once

#include "oxcore_export.h"

#include <QString>
#include <QStringList>
#include <cstdio>

// The program's command line: `Nuvora [--headless] [files]`, plus --help and
// --version. Qt's own options (-platform name, -style name …) pass through.
struct OXCORE_EXPORT OxCommandLine {
    bool headless = false;
    bool help = false;
    bool version = false;
    // Scripts (.kya) and files to import, in their order.
    QStringList files;
    // Options nobody knows, in their order.
    QStringList unknownOptions;

    // Reads the arguments after the program name.
    static OxCommandLine parse(const QStringList& arguments);
    // The usage text, with the environment variables the program reads.
    static QString usage();
    static QString versionText();

    // Prints the usage, the version or the unknown options when asked for or
    // found; gives the exit status then (0, or 2 for an unknown option), or
    // -1 when the program should run.
    int answerWithoutRunning(FILE* out, FILE* err) const;
};
