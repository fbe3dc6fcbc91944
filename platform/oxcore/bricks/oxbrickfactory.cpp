/*
 * Makes bricks from a class and its saved attributes, and streams that pair as two strings. Both
 * operators must keep the order of class name, then attributes; the reader looks the class up
 * again by name.
 */
#include "oxbrickfactory.h"

#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxdefaultbrickuser.h"
#include "oxshaderbrick.h"

#include <QCoreApplication>

OxShaderBrick* OxBrickFactory::generateBrick() const
{
    OxShaderBrick* brick = OxDefaultBrickUser::createBrick(m_factory, &m_settings);
    if (!brick)
        qWarning("%s", qPrintable(QCoreApplication::translate("OxBrickFactory", "%1 is no brick class; no brick is made.")
                                      .arg(m_factory ? m_factory->className() : QStringLiteral("Nothing"))));
    return brick;
}

void OxBrickFactory::registerMetaType()
{
    // The static's initializer runs once, so repeated calls register nothing again.
    static const int id = [] {
        qRegisterMetaTypeStreamOperators<OxBrickFactory>("OxBrickFactory");
        return qRegisterMetaType<OxBrickFactory>("OxBrickFactory");
    }();
    Q_UNUSED(id)
}

QDataStream& operator<<(QDataStream& out, const OxBrickFactory& factory)
{
    const OxClassFactory* classFactory = factory.getFactory();
    return out << (classFactory ? classFactory->className() : QString()) << factory.getSettings()->toString();
}

QDataStream& operator>>(QDataStream& in, OxBrickFactory& factory)
{
    QString className;
    QString attributes;
    in >> className >> attributes;
    // Replaces the whole value, so settings held before the read do not survive it.
    factory = OxBrickFactory(oxApp && !className.isEmpty() ? oxApp->findClassFactory(className) : nullptr);
    // Attributes that cannot be read give default settings instead of whatever fromString left
    // behind; the class is kept.
    if (!attributes.isEmpty() && !factory.getSettings()->fromString(attributes))
        *factory.getSettings() = OxSettings();
    return in;
}
