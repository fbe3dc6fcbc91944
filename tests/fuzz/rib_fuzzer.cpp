// Runs the RIB reader on any bytes, replaying every request into a context
// that writes RIB: the parameter lists are checked and copied as for a render,
// without the time a render takes.
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <string>

#include "dlribreader.h"
#include "oxfuzzinput.h"
#include "ri.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > OxFuzzInput::MaxSize)
        return 0;
    static QTemporaryDir folder;
    static const std::string output = folder.filePath(QStringLiteral("out.rib")).toStdString();
    RiErrorHandler(RiErrorIgnore);
    RiBegin(const_cast<RtToken>(output.c_str()));
    DlRibReader::readString(std::string(reinterpret_cast<const char*>(data), size));
    RiEnd();
    return 0;
}
