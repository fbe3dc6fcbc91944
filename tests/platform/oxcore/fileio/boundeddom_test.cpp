/*
 * Checks that OxBoundedDom builds a QDomDocument only from content within its depth and element
 * limits, and otherwise leaves the document empty and gives a reason and a line. Small generators
 * produce input exactly at a limit and one step past it. Both the byte array and the device form
 * of setContent() are covered.
 */
#include "oxboundeddom.h"

#include <QBuffer>
#include <QDomDocument>
#include <QDomElement>
#include <gtest/gtest.h>

namespace {
// Gives a single chain of elements whose depth equals levels: 2 gives <a><a></a></a>.
QByteArray nested(int levels)
{
    return QByteArray("<a>").repeated(levels) + QByteArray("</a>").repeated(levels);
}

// The root counts as an element too, so count children make count + 1 elements. That is why
// kMaxElements - 1 children are just accepted and kMaxElements are refused.
QByteArray siblings(int count)
{
    return "<r>" + QByteArray("<b/>").repeated(count) + "</r>";
}
} // namespace

TEST(BoundedDom, buildsWhatStaysWithinItsBoundsAndRefusesTheRestWithAReason)
{
    const struct {
        const char* what;
        QByteArray content;
        bool built;
        const char* reasonPart;
    } cases[] = {
        {"a plain document", "<r x='1'><c>text</c></r>", true, ""},
        {"as deep as the bound", nested(OxBoundedDom::kMaxDepth), true, ""},
        {"one level deeper", nested(OxBoundedDom::kMaxDepth + 1), false, "nested deeper"},
        // Deep enough to overflow the stack in Qt's own DOM.
        {"a hundred thousand levels", nested(100000), false, "nested deeper"},
        {"as many elements as the bound", siblings(OxBoundedDom::kMaxElements - 1), true, ""},
        {"one element more", siblings(OxBoundedDom::kMaxElements), false, "more than"},
        {"an undeclared prefix, as without namespaces", "<p:r><p:c/></p:r>", true, ""},
        {"not well-formed", "<r><c></r>", false, ""},
        {"empty", "", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDomDocument document;
        // The document is filled first, so that a refusal has old content to clear.
        document.setContent(QByteArray("<old/>"));
        QString message;
        int line = -1;
        int column = -1;
        EXPECT_EQ(OxBoundedDom::setContent(document, c.content, &message, &line, &column), c.built);
        if (c.built) {
            EXPECT_FALSE(document.documentElement().isNull());
            continue;
        }
        EXPECT_TRUE(document.documentElement().isNull()) << "nothing of the old document or the refused one is left";
        EXPECT_FALSE(message.isEmpty());
        EXPECT_TRUE(message.contains(QLatin1String(c.reasonPart))) << message.toStdString();
        // The line starts at -1, so this also shows that a refusal sets it.
        EXPECT_GE(line, 1);
    }
}

TEST(BoundedDom, readsADeviceToItsEnd)
{
    // QBuffer works on this array without copying it, so the array must outlive the buffer.
    QByteArray bytes = "<r><c>text</c></r>";
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    QDomDocument document;
    ASSERT_TRUE(OxBoundedDom::setContent(document, &buffer));
    EXPECT_EQ(document.documentElement().firstChildElement().text(), QStringLiteral("text"));

    QByteArray deep = nested(100000);
    QBuffer deepBuffer(&deep);
    ASSERT_TRUE(deepBuffer.open(QIODevice::ReadOnly));
    // The limits hold for a device as well, here with a document that already has content from the
    // first read.
    EXPECT_FALSE(OxBoundedDom::setContent(document, &deepBuffer));
}
