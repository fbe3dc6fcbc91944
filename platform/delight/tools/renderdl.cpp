/*
 * Runs DlRenderCommand on the arguments after the program name; its result becomes the exit
 * status.
 */
#include "dlrendercommand.h"

#include <iostream>

int main(int argc, char** argv)
{
    return DlRenderCommand::run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
