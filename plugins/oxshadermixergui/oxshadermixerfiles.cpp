/*
 * Turns bricks and brick users into settings text and back. For a setup file, setupFileText stores
 * the class name of the user's element and, in a nested entry, the element's attributes;
 * readSetupFile goes the other way, from class name to factory to a new element that takes those
 * attributes. A brick file has the brick's settings at its top level, and readBrickFile parses
 * them straight into a brick factory. The two text functions touch no file themselves, so their
 * result has to be passed to writeTextFile. Nothing is kept between calls.
 */
#include "oxshadermixerfiles.h"

#include "ioxbrickuser.h"
#include "oxapp.h"
#include "oxbrickfactory.h"
#include "oxclassfactory.h"
#include "oxcontentmgr.h"
#include "oxdefaultbrickuser.h"
#include "oxelement.h"
#include "oxmessagebox.h"
#include "oxreaderror.h"
#include "oxsettings.h"
#include "oxshaderbrick.h"
#include "oxshadermixerutility.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <memory>

namespace {
const QLatin1String kClassNameKey("NuvoraClassName");
const QLatin1String kBrickSetKey("BrickSet");
const char* const kBrickClass = "OxShaderBrick";

// The settings text of the file; an empty tree when it cannot be read or parsed.
OxSettings readSettingsFile(const QString& path)
{
    OxSettings settings;
    QFile file(path);
    // Clearing drops whatever a failed parse has put into the tree. A missing file and a broken
    // one thus look alike to the caller: neither has a class name, and readSetupFile reports them
    // with that message.
    if (file.open(QIODevice::ReadOnly) && !settings.fromString(QString::fromUtf8(file.readAll())))
        settings.clear();
    return settings;
}

// Whether the factory makes the element of one of the kinds, or a class derived from it.
bool makesBrickUserElement(const OxClassFactory& factory, const QList<IOxBrickUser*>& kinds)
{
    // The test goes by the run-time class name of the kind's own element, taken from its meta
    // object. Kinds that are null or have no element are passed over, and an empty list matches
    // nothing.
    return std::any_of(kinds.cbegin(), kinds.cend(), [&factory](IOxBrickUser* kind) {
        return kind && kind->getElement() && factory.provides(kind->getElement()->metaObject()->className());
    });
}
} // namespace

// The text is parsed into the factory's own settings before the class is checked, so a false
// return can leave those settings changed with no class factory set here. Pass a fresh factory for
// each file and drop it on false.
bool OxShaderMixerFiles::readBrickFile(const QString& path, OxBrickFactory& factory)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !factory.getSettings()->fromString(QString::fromUtf8(file.readAll())))
        return false;
    const OxClassFactory* classFactory =
        OxDefaultBrickUser::getBrickClassFactory(factory.getSettings()->getStringValue(kClassNameKey));
    if (!classFactory || !classFactory->provides(kBrickClass))
        return false;
    factory.setClassFactory(classFactory);
    return true;
}

IOxBrickUser* OxShaderMixerFiles::readSetupFile(const QString& path, const QList<IOxBrickUser*>& kinds)
{
    const OxSettings settings = readSettingsFile(path);
    const QString className = settings.getStringValue(kClassNameKey);
    if (className.isEmpty())
        throw OxReadError(tr("Error reading file %1.\nNo class name.").arg(path));
    const OxReadError invalidClass(tr("Error reading file %1.\nInvalid class name: %2.").arg(path, className));
    // Only the classes of the mixer's own elements are made from a file.
    const OxClassFactory* factory = oxApp ? oxApp->findClassFactory(className) : nullptr;
    if (!factory || !makesBrickUserElement(*factory, kinds))
        throw invalidClass;
    // Holds the new object until the end, so that a throw or an early return deletes it. Both
    // element and user point into this same object and must not be deleted on their own.
    std::unique_ptr<QObject> instance(factory->newInstance());
    auto* element = qobject_cast<OxElement*>(instance.get());
    IOxBrickUser* user = OxShaderMixerUtility::toBrickUser(element);
    if (!user)
        throw invalidClass;
    const OxSettings* brickSet = settings.getSettingsValue(kBrickSetKey);
    if (!brickSet)
        throw OxReadError(tr("Error reading file %1.\nNo brick settings given.").arg(path));
    if (element->setAttributes(brickSet) != element)
        return nullptr;
    // Made for its window, the user goes when the window does.
    if (auto* defaultUser = dynamic_cast<OxDefaultBrickUser*>(user))
        defaultUser->setEditorCopy(true);
    instance.release();
    return user;
}

QString OxShaderMixerFiles::brickFileText(OxShaderBrick* brick)
{
    OxSettings tree;
    OxDefaultBrickUser::writeBrickToSettings(brick, &tree, false);
    // The key is chosen by writeBrickToSettings, so the entry is fetched by position and not by
    // name.
    const OxSettings* entry = tree.getNumValues() > 0 ? tree.getSettingsValue(tree.getKey(0)) : nullptr;
    return entry ? entry->toString() : QString();
}

QString OxShaderMixerFiles::setupFileText(IOxBrickUser* user)
{
    OxElement* element = user->getElement();
    OxSettings tree;
    tree.setStringValue(kClassNameKey, QLatin1String(element->metaObject()->className()));
    // The empty entry has to be in the tree first: getAttributes then fills it in place through
    // the pointer that getSettingsValue returns.
    tree.setSettingsValue(kBrickSetKey, OxSettings());
    element->getAttributes(tree.getSettingsValue(kBrickSetKey));
    return tree.toString();
}

bool OxShaderMixerFiles::writeTextFile(const QString& path, const QString& text, QWidget* parent)
{
    const QByteArray bytes = text.toUtf8();
    QSaveFile file(path);
    // Unbuffered, so that a short write shows at once and the file is not committed.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    file.cancelWriting();
    const QString error = tr("Could not write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    OxMessageBox::critical(parent, tr("File write error"), error, QMessageBox::Ok);
    qWarning().noquote() << error;
    return false;
}

QString OxShaderMixerFiles::proposedBrickFile(const QString& folder, const QString& title)
{
    // Titles come from files and the clipboard; the name must stay in the folder.
    QString name = title;
    // Separators are replaced before the dots go: "Wet/../Fur" becomes "Wet_.._Fur" and then
    // "Wet__Fur".
    name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    name.remove(QStringLiteral(".."));
    return folder + QLatin1Char('/') + name + QStringLiteral(".wcb");
}

QString OxShaderMixerFiles::defaultFolder()
{
    return oxApp && oxApp->getContentMgr() ? oxApp->getContentMgr()->getContentDirectoryPath(0) : QString();
}

OxFileFilter OxShaderMixerFiles::setupFilter(const QList<IOxBrickUser*>& kinds)
{
    OxFileFilter filter;
    // An extension goes to the entry that newFilter opened last, so the order of these calls
    // matters. A null kind is not allowed here, although readSetupFile passes over one.
    for (IOxBrickUser* kind : kinds) {
        filter.newFilter(tr("Oxa Brick %1").arg(kind->getTypeName()));
        filter.addExtension(kind->getSetupExtension());
    }
    filter.newFilter(tr("All"));
    for (IOxBrickUser* kind : kinds)
        filter.addExtension(kind->getSetupExtension());
    return filter;
}
