#include "oxbrickfactory.h"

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
    static const int id = qRegisterMetaType<OxBrickFactory>("OxBrickFactory");
    Q_UNUSED(id)
}
