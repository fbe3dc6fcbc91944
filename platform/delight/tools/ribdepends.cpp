/*
 * Hands argc and argv unchanged, program name included, to DlRibDepends.
 */
#include "dlribdepends.h"

int main(int argc, char** argv)
{
    return DlRibDepends::run(argc, argv);
}
