/*
 * Starts the program by handing the command line to the launcher, instantiated for OxApp.
 */
#include "nuvoralauncher.h"
#include "oxapp.h"

int main(int argc, char** argv)
{
    return nuvora::launch<OxApp>(argc, argv);
}
