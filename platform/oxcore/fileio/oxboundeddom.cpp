#include "oxboundeddom.h"

#include <QDomDocument>
#include <QIODevice>
#include <QXmlStreamReader>

namespace {
struct Refusal {
    QString message;
    int line = 0;
    int column = 0;
};

// Walks the whole document without keeping it; false with the reason at the
// first place it goes beyond a bound or stops being well-formed.
bool measure(const QByteArray& content, Refusal& refusal)
{
    QXmlStreamReader reader(content);
    // The DOM is built without namespace processing: an undeclared prefix is no fault.
    reader.setNamespaceProcessing(false);
    int depth = 0;
    int elements = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (++depth > OxBoundedDom::kMaxDepth)
                refusal.message = QStringLiteral("elements are nested deeper than %1 levels").arg(OxBoundedDom::kMaxDepth);
            else if (++elements > OxBoundedDom::kMaxElements)
                refusal.message = QStringLiteral("the document holds more than %1 elements").arg(OxBoundedDom::kMaxElements);
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
        if (reader.hasError())
            refusal.message = reader.errorString();
        if (!refusal.message.isEmpty()) {
            refusal.line = int(reader.lineNumber());
            refusal.column = int(reader.columnNumber());
            return false;
        }
    }
    return true;
}
} // namespace

bool OxBoundedDom::setContent(QDomDocument& document, const QByteArray& content, QString* message, int* line, int* column)
{
    Refusal refusal;
    if (measure(content, refusal))
        return document.setContent(content, false, message, line, column);
    document.clear();
    if (message)
        *message = refusal.message;
    if (line)
        *line = refusal.line;
    if (column)
        *column = refusal.column;
    return false;
}

bool OxBoundedDom::setContent(QDomDocument& document, QIODevice* device, QString* message, int* line, int* column)
{
    return setContent(document, device->readAll(), message, line, column);
}
