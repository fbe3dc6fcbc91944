// Every class of the brick library, made through its factory, against a
// golden listing: a brick's settings, parameters and the code it gives (its
// class code, its call and each scope's call), so that a change to how the
// bricks are written cannot change a shader by a byte.
#include "brickcode.h"
#include "oxbrickparam.h"
#include "oxclassfactory.h"
#include "oxplugin.h"
#include "oxshaderbrick.h"
#include "oxshaderstring.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>
#include <memory>

extern "C" OxPlugin* getPluginDefinition();

namespace {

QString flags(const OxBrickParam& param)
{
    QStringList on;
    if (param.getIsAdvanced())
        on << QStringLiteral("advanced");
    if (param.isVarying())
        on << QStringLiteral("varying");
    if (param.isShaderVariable())
        on << QStringLiteral("shadervariable");
    if (param.isCodeInput())
        on << QStringLiteral("codeinput");
    if (param.isConnectable())
        on << QStringLiteral("connectable");
    return on.join(QLatin1Char(','));
}

QString owned(OxShaderString* code)
{
    std::unique_ptr<OxShaderString> text(code);
    return text ? text->getString() : QStringLiteral("(none)");
}

void listBrick(const OxShaderBrick& brick, QTextStream& out)
{
    out << "type " << brick.type() << " light " << brick.lightType() << " scoped " << brick.isScopedBrick() << " tangents "
        << brick.getNeedsTangentSpaceParams() << '\n';
    out << "name " << brick.getPreferredName() << " category " << brick.getDefaultCategory() << " frame "
        << brick.getOptionsFrameClassName() << '\n';
    out << "passes " << brick.isActiveInShadowPass() << brick.isActiveInBakePass() << brick.isActiveInBeautyPass() << '\n';
    out << "actions " << brick.getBrickActionList().join(QLatin1Char('|')) << '\n';
    for (int i = 0; i < brick.getNumOfClassTokens(); ++i)
        out << "token " << brick.getClassTokenName(i) << ' ' << brick.getClassTokenType(i) << ' '
            << brick.getClassTokenDefaultValue(i) << '\n';
    for (int i = 0; i < brick.getNumParameters(); ++i) {
        const OxBrickParam& param = *brick.getParameter(i);
        out << "param " << param.getArgName() << " \"" << param.getLabel() << "\" " << param.getTypeText() << " direction "
            << param.getDirection() << " scope " << param.getScope() << " [" << flags(param) << "] default \""
            << param.getDefaultExpression() << "\" value \"" << param.valueExpression() << "\"\n";
    }
    for (const OxBrickParam* param : brick.getScopedParams())
        out << "scoped " << param->getArgName() << ' ' << param->getTypeText() << ' ' << param->getScope() << '\n';
    out << "class code\n" << owned(brick.getBrickClassShaderCode()) << "\ncall\n" << oxtest::emittedCall(brick) << '\n';
    for (int scope = 0; scope < brick.getNumScopesNeeded(); ++scope)
        out << "scope " << scope << '\n' << oxtest::emittedScope(brick, scope) << '\n';
}

// Tokens count up over the whole run; each class's are numbered from 1 in
// the order they appear, so that the listing does not depend on what ran first.
QString numberTokensInOrder(const QString& text)
{
    static const QRegularExpression token(QStringLiteral("oxtoken\\d+"));
    QMap<QString, QString> renamed;
    QString result;
    int last = 0;
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QString& name = renamed[match.captured()];
        if (name.isEmpty())
            name = QStringLiteral("oxtoken%1").arg(renamed.size());
        result += text.mid(last, match.capturedStart() - last) + name;
        last = match.capturedEnd();
    }
    return result + text.mid(last);
}

QString libraryListing()
{
    QString listing;
    QTextStream out(&listing);
    OxPlugin* plugin = getPluginDefinition();
    for (int i = 0; i < plugin->getNumClassFactories(); ++i) {
        const OxClassFactory* factory = plugin->getClassFactory(i);
        out << "== " << factory->className() << '\n';
        std::unique_ptr<QObject> object(factory->newInstance());
        if (const auto* brick = qobject_cast<const OxShaderBrick*>(object.get())) {
            QString entry;
            QTextStream entryOut(&entry);
            listBrick(*brick, entryOut);
            entryOut.flush();
            out << numberTokensInOrder(entry);
        }
    }
    out.flush();
    return listing;
}

} // namespace

TEST(BrickLibraryCode, everyClassGivesTheCodeOfTheGoldenListing)
{
    ASSERT_EQ(getPluginDefinition()->getNumClassFactories(), 112);
    const QString listing = libraryListing();
    QFile golden(QStringLiteral(BRICK_CODE_GOLDEN));
    const QString expected = golden.open(QIODevice::ReadOnly) ? QString::fromUtf8(golden.readAll()) : QString();
    if (listing != expected) {
        // The listing as made, for a reader to compare against the golden one.
        QFile made(QStringLiteral(BRICK_CODE_MADE));
        if (made.open(QIODevice::WriteOnly))
            made.write(listing.toUtf8());
    }
    EXPECT_TRUE(listing == expected) << "the listing made is in " << BRICK_CODE_MADE;
}
