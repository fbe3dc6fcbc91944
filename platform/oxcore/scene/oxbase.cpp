/*
 * Gives stored objects their default behaviour: the name is the one section written and read here,
 * and the remaining load hooks do nothing, so a subclass overrides just those it needs. Section
 * ids passed up the class chain end here with false.
 */
#include "oxbase.h"

#include "oxinfile.h"
#include "oxoutfile.h"

#include <QMetaObject>

OxBase::OxBase(QObject* parent, const QString& name) : QObject(parent)
{
    setObjectName(name);
}

OxBase::~OxBase() = default;

void OxBase::setName(const QString& name)
{
    if (name == objectName())
        return;
    setObjectName(name);
    emit nameChanged(name);
}

QString OxBase::className() const
{
    return QString::fromLatin1(metaObject()->className());
}

bool OxBase::inherits(const QString& className) const
{
    return QObject::inherits(className.toLatin1().constData());
}

bool OxBase::isA(const QString& className) const
{
    return this->className() == className;
}

void OxBase::setStorablePaths(const QString&) {}

void OxBase::save(OxOutFile* file)
{
    file->writeStringSection(SectionName, getName());
}

bool OxBase::loadSection(OxInFile* file, short id)
{
    if (id != SectionName)
        return false;
    // Goes past setName, so loading neither emits nameChanged nor runs a subclass's override.
    setObjectName(file->readString());
    return true;
}

void OxBase::setPointer(const OxInFile*, short, short, OxBase*) {}

void OxBase::startLoad(OxInFile*) {}

int OxBase::finishLoad(OxInFile*)
{
    return 0;
}

void OxBase::postLoadFile(OxInFile*) {}
