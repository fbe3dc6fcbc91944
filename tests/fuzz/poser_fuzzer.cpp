// Runs the Poser importer on any bytes, into a scene that is emptied for
// every input. The last byte picks the file kind and whether the text is
// handed over gzip-compressed, so both inputs of the importer are explored.
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <zlib.h>

#include "oxapp.h"
#include "oxfileiosettings.h"
#include "oxfuzzinput.h"
#include "oxpz3importer.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxundostack.h"

namespace {

char g_programName[] = "nuvora-fuzz";
char* g_argv[] = {g_programName, nullptr};

void compressInto(const QString& path, const uint8_t* data, size_t size)
{
    gzFile file = gzopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return;
    if (size > 0)
        gzwrite(file, data, unsigned(size));
    gzclose(file);
}

} // namespace

// The script engine the core application starts keeps its JIT memory to the end.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt5Script.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static QTemporaryDir appData;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("NUVORA_APPDATA", appData.path().toLocal8Bit());
    // Kept to the end of the process, so that nothing it holds counts as leaked.
    static OxApp* app = new OxApp(1, g_argv, false, false);
    Q_UNUSED(app)
    OxQuestions::setUnattended(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Figure, prop, scene and pose files, each plain and compressed.
    static const char* const kinds[][2] = {{"cr2", "crz"}, {"pp2", "ppz"}, {"pz3", "pzz"}, {"pz2", "p2z"}};
    const unsigned flags = size > 0 ? data[size - 1] ^ '\n' : 0;
    const bool compress = flags & 1;
    const char* extension = kinds[(flags >> 1) & 3][compress ? 1 : 0];
    const QString path = OxFuzzInput::write(data, size, extension);
    if (path.isEmpty())
        return 0;
    if (compress)
        compressInto(path, data, size);
    oxScene->clear();
    oxUndoStack->clear();
    OxQuestions::reset();
    OxPZ3Importer().read(path, OxFileIOSettings());
    return 0;
}
