// Reads any bytes as a tutorials folder's content file and as its catalogue:
// whatever the bytes, each reader gives plain lists, and a content document
// it accepts is one whose element is "Content".
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "oxtutorialxml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const OxTutorialXml::CurrentContent content = OxTutorialXml::readCurrentContent(bytes);
    if (content.document.isNull() ? !content.filenames.isEmpty()
                                  : content.document.documentElement().tagName() != QLatin1String("Content"))
        abort();
    for (const OxTutorialXml::CatalogueEntry& entry : OxTutorialXml::readCatalogue(bytes))
        if (entry.hasDescription && !entry.hasFilename)
            abort();
    return 0;
}
