/*
 * Sorts the program's arguments into files, switches and unknown options in one pass, then answers
 * the requests that need no running application. parse() only records what it finds and prints
 * nothing; answerWithoutRunning() turns that record into output and an exit status. Qt's own
 * options are recognised only so that they are neither taken for files nor reported as unknown.
 */
#include "oxcommandline.h"

#include <cstdio>

namespace {
// Qt's options that take a value; the value is no file of ours.
const char* const kQtValueOptions[] = {
    "-platform",    "-platformpluginpath", "-platformtheme", "-plugin",   "-style",   "-stylesheet", "-qwindowgeometry",
    "-qwindowicon", "-qwindowtitle",       "-display",       "-geometry", "-session", "-title",      "-visual"};
// These stand alone, so parse() skips just the option and still reads the argument after it.
const char* const kQtFlagOptions[] = {"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};

// Names binds to the array itself, not to a pointer, so the loop knows its length and the tables
// need no end marker.
template <class Names> bool isOneOf(const QString& argument, const Names& names)
{
    for (const char* name : names)
        if (argument == QLatin1String(name))
            return true;
    return false;
}
} // namespace

OxCommandLine OxCommandLine::parse(const QStringList& arguments)
{
    OxCommandLine line;
    bool onlyFiles = false;
    // With "-style fusion a.kya" the option's extra ++i steps over "fusion", and only "a.kya"
    // becomes a file. A value option in last place just ends the loop.
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // onlyFiles is tested first, so after "--" even "--help" is a file. A lone "-" is a file
        // too.
        if (onlyFiles || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-"))
            line.files << argument;
        else if (argument == QLatin1String("--"))
            onlyFiles = true;
        else if (argument == QLatin1String("--headless"))
            line.headless = true;
        else if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            line.help = true;
        else if (argument == QLatin1String("--version"))
            line.version = true;
        else if (argument == QLatin1String("-tessarobridge"))
            continue; // the modeller started us; its bridge reads it from the arguments
        else if (isOneOf(argument, kQtValueOptions))
            ++i;
        else if (!isOneOf(argument, kQtFlagOptions))
            line.unknownOptions << argument;
    }
    return line;
}

QString OxCommandLine::usage()
{
    return QStringLiteral(
        "Usage: Nuvora [--headless] [files]\n"
        "\n"
        "Opens the main window, runs the scripts (.kya) and imports the other files, in their order.\n"
        "\n"
        "Options:\n"
        "  --headless   run without a window: run the scripts and imports, then end\n"
        "  --help, -h   print this help and end\n"
        "  --version    print the version and end\n"
        "  -tessarobridge  started by the Tessaro modeller: join its bridge\n"
        "  --           take every further argument as a file\n"
        "\n"
        "Environment:\n"
        "  NUVORA_APPDATA         folder for settings, layout and the log (default: the user's application data)\n"
        "  NUVORA_STAGE           the installation folder (default: the parent of the program's bin folder)\n"
        "  NUVORA_EXTRA_PLUGINS   further plug-in folders, separated by ':'\n"
        "  NUVORA_REGISTRY        folder of the registry files (default: \"registry\" in the user's configuration folder)\n"
        "  QT_QPA_PLATFORM        Qt's window platform; without DISPLAY or WAYLAND_DISPLAY the run is headless\n");
}

QString OxCommandLine::versionText()
{
    // NUVORA_VERSION has to be a string literal, because it is joined to its neighbours at compile
    // time.
    return QStringLiteral("Nuvora " NUVORA_VERSION "\n");
}

int OxCommandLine::answerWithoutRunning(FILE* out, FILE* err) const
{
    // Unknown options win over the other requests: "--help --foo" prints the usage to err and
    // gives 2, not 0.
    if (!unknownOptions.isEmpty()) {
        for (const QString& option : unknownOptions)
            std::fprintf(err, "Nuvora: unknown option %s\n", option.toLocal8Bit().constData());
        std::fprintf(err, "%s", usage().toLocal8Bit().constData());
        return 2;
    }
    if (help) {
        std::fprintf(out, "%s", usage().toLocal8Bit().constData());
        return 0;
    }
    if (version) {
        std::fprintf(out, "%s", versionText().toLocal8Bit().constData());
        return 0;
    }
    return -1;
}
