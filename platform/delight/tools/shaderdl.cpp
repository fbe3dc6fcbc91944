/*
 * Runs ShaderdlCommand while a QCoreApplication exists.
 */
#include "shaderdlcommand.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Read argv only after app is built: Qt may remove its own options.
    return ShaderdlCommand::run(std::vector<std::string>(argv + 1, argv + argc), std::cerr);
}
