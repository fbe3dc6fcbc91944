// Reads any bytes as the local-machine hive file of the registry stand-in and
// asks for the modeller's install path: a value comes back only ended by its
// zero byte inside the buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "oxfuzzinput.h"
#include "oxregistrykey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = OxFuzzInput::write(data, size, ".ini");
    if (path.isEmpty())
        return 0;
    // The stand-in reads "HKEY_LOCAL_MACHINE.ini" in the folder NUVORA_REGISTRY names.
    const QString folder = QFileInfo(path).absolutePath() + QStringLiteral("/registry");
    static const bool named = setenv("NUVORA_REGISTRY", folder.toLocal8Bit().constData(), 1) == 0;
    if (!named)
        return 0;
    QFile::remove(QString::fromStdString(OxRegistryKey::hiveFile(OxRegistryKey::LocalMachine)));
    QDir().mkpath(folder);
    if (!QFile::copy(path, QString::fromStdString(OxRegistryKey::hiveFile(OxRegistryKey::LocalMachine))))
        return 0;
    for (unsigned access : {OxRegistryKey::keyRead, OxRegistryKey::keyReadWow64}) {
        const auto key = OxRegistryKey::open(OxRegistryKey::LocalMachine, "SOFTWARE\\Oxa\\Tessaro", access);
        char buffer[256];
        std::memset(buffer, 'x', sizeof buffer);
        if (key && key->queryString("InstallPath", buffer, sizeof buffer) && !std::memchr(buffer, 0, sizeof buffer))
            abort();
    }
    return 0;
}
