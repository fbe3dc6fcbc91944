// A stand-in for the outside lip-sync program, which the tests install as
// "Parlo3.exe": it checks the command line the lip-sync pane gives it,
//   Parlo3.exe --fromNuvora <figure.cr2> <transfer.pz2> <configuration> <sound> <transcript>
// (the last three may be empty), and writes a pose file for the test figure
// (tests/support/oxposerfigure.h) to the transfer path: the head's rotateX
// and MouthOpen keyed at frames 0, 60 and 120.
//
// Environment: PARLO_STUB_ARGUMENTS names a file that receives the arguments,
// one per line; PARLO_STUB_WAIT_FOR names a file the stub waits for (at most
// a minute) before it writes; PARLO_STUB_WRITE_NOTHING=1 makes it exit
// without writing. Exit code 0, or 2 for a wrong command line.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

const char* environment(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

bool writeArguments(const char* path, int argc, char** argv)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (int i = 0; i < argc; ++i)
        out << argv[i] << '\n';
    return bool(out);
}

void waitFor(const char* path)
{
    for (int i = 0; i < 600 && !std::filesystem::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

bool writePose(const char* path)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "{\nversion\n\t{\n\tnumber 4.01\n\t}\nactor head\n\t{\n\tchannels\n\t\t{\n"
           "\t\ttargetGeom MouthOpen\n\t\t\t{\n\t\t\tkeys\n\t\t\t\t{\n\t\t\t\tstatic 0\n"
           "\t\t\t\tk 0 0\n\t\t\t\tk 60 1\n\t\t\t\tk 120 0\n\t\t\t\t}\n\t\t\t}\n"
           "\t\trotateX xrot\n\t\t\t{\n\t\t\tkeys\n\t\t\t\t{\n\t\t\t\tstatic 0\n"
           "\t\t\t\tk 0 0\n\t\t\t\tk 60 20\n\t\t\t\tk 120 45\n\t\t\t\t}\n\t\t\t}\n\t\t}\n\t}\n}\n";
    return bool(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (const char* record = environment("PARLO_STUB_ARGUMENTS"))
        writeArguments(record, argc, argv);
    if (argc != 7 || std::strcmp(argv[1], "--fromNuvora") != 0 || !std::filesystem::is_regular_file(argv[2]) || !*argv[3]) {
        std::fprintf(stderr, "parlo_stub: usage: Parlo3.exe --fromNuvora <figure> <transfer> <configuration> <sound> "
                             "<transcript>\n");
        return 2;
    }
    if (const char* wait = environment("PARLO_STUB_WAIT_FOR"))
        waitFor(wait);
    if (environment("PARLO_STUB_WRITE_NOTHING"))
        return 0;
    if (!writePose(argv[3])) {
        std::fprintf(stderr, "parlo_stub: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
