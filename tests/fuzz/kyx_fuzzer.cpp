// Reads any bytes as a Quillen configuration file (".kyx"), a project or an
// object configuration, and as the XML form of a settings tree. The readers
// must end on every input; a refused input throws only the reader's error,
// and a refused settings tree leaves the tree as it was.
#include <cstddef>
#include <cstdint>

#include "oxboundeddom.h"
#include "oxfuzzcheck.h"
#include "oxquillenconfigreader.h"
#include "oxreaderror.h"
#include "oxsettings.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>

namespace {
// The options of a read tree, each found again by its name from the top.
int checkOptions(const OxQuillenConfigOption& top, const OxQuillenConfigOption& option)
{
    int count = 0;
    for (const OxQuillenConfigOption& child : option.children) {
        fuzzCheck(top.find(child.name) != nullptr);
        count += 1 + checkOptions(top, child);
    }
    return count;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray content = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    for (bool projectAllowed : {true, false}) {
        try {
            const OxQuillenConfiguration configuration = OxQuillenConfigReader::parse(content, projectAllowed);
            fuzzCheck(projectAllowed || configuration.type == OxQuillenConfiguration::Object);
            checkOptions(configuration.options, configuration.options);
        } catch (const OxReadError& error) {
            fuzzCheck(!error.reason().isEmpty());
        }
    }
    QDomDocument document;
    if (!OxBoundedDom::setContent(document, content))
        return 0;
    OxSettings settings;
    settings.setStringValue(QStringLiteral("kept"), QStringLiteral("before"));
    if (!settings.fromDOM(document.documentElement()))
        fuzzCheck(settings.getNumValues() == 1 && settings.getStringValue(QStringLiteral("kept")) == QLatin1String("before"));
    return 0;
}
