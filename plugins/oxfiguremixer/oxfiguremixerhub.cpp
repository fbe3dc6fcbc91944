#include "oxfiguremixerhub.h"

#include "oxapp.h"
#include "oxassertcast.h"
#include "oxfloatproperty.h"
#include "oxinfile.h"
#include "oxmainwindow.h"
#include "oxmodifier.h"
#include "oxoutfile.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxselectmixfigdlg.h"
#include "oxskeleton.h"
#include "oxundostack.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>

namespace {

const QString kDeletedPrefix = QStringLiteral("__del_me");
const QString kMorphPrefix = QStringLiteral("__morph_");
const QString kWarpenPrefix = QStringLiteral("__warpen_");

} // namespace

struct OxFigureMixerHub::Private {
    QList<OxFloatProperty*> controls;
    bool adjusting = false;
    int figureToUpdate = 0;
    bool sceneLoading = false;
    bool updateDeferred = false;
    bool updateArmed = true;
    bool skeletonRemoved = false;
    QPointer<OxSkeleton> skeleton;
};

OxFigureMixerHub::OxFigureMixerHub(const QString& name) : OxElementData(name, true), d(new Private)
{
    if (oxScene) {
        connect(oxScene, &OxScene::sceneLoadStarting, this, &OxFigureMixerHub::sceneLoadStart);
        connect(oxScene, &OxScene::sceneLoaded, this, &OxFigureMixerHub::sceneLoadEnd);
    }
}

OxFigureMixerHub::~OxFigureMixerHub() = default;

int OxFigureMixerHub::getNumControls() const
{
    return d->controls.size();
}

OxFloatProperty* OxFigureMixerHub::getControl(int index) const
{
    return d->controls.value(index);
}

void OxFigureMixerHub::addControl(OxFloatProperty* control)
{
    if (!control)
        return;
    d->controls << control;
    connect(control, &OxProperty::propertyDeleted, this, &OxFigureMixerHub::propertyDeleted);
    connect(control, &OxProperty::currentValueChanged, this, &OxFigureMixerHub::updateProperties);
    if (d->skeleton || !oxScene)
        return;
    d->skeleton = qobject_cast<OxSkeleton*>(control->getOwner());
    if (!d->skeleton)
        return;
    // The scene tells when a skeleton leaves it or comes back (undo).
    connect(oxScene, &OxScene::skeletonRemoved, this, [this](OxSkeleton* skeleton) {
        if (skeleton == d->skeleton)
            skelRemoved();
    });
    connect(oxScene, &OxScene::skeletonAdded, this, [this](OxSkeleton* skeleton) {
        if (skeleton == d->skeleton)
            skelAdded();
    });
}

void OxFigureMixerHub::updateProperties()
{
    // Undo restores every control of the mix, already summing to one.
    if (d->adjusting || d->controls.isEmpty() || (oxUndoStack && oxUndoStack->isReplaying()))
        return;
    d->adjusting = true;
    OxFloatProperty* changed = qobject_cast<OxFloatProperty*>(sender());
    if (!changed)
        changed = d->controls.first();
    if (changed) {
        QList<OxFloatProperty*> others;
        double sum = 0.0;
        for (OxFloatProperty* control : qAsConst(d->controls))
            if (control != changed) {
                others << control;
                sum += control->getRawValue();
            }
        const double rest = 1.0 - double(changed->getValue());
        for (OxFloatProperty* control : qAsConst(others))
            control->setValue(float(sum < 1e-6 ? rest / others.size() : control->getRawValue() * rest / sum));
    }
    d->adjusting = false;
}

void OxFigureMixerHub::propertyDeleted(OxProperty* prop)
{
    // Sent from the property's base destructor: by then it is no float
    // property any more, so only its address is compared.
    const auto address = reinterpret_cast<quintptr>(prop);
    bool registered = false;
    for (int i = d->controls.size() - 1; prop && i >= 0; --i)
        if (reinterpret_cast<quintptr>(d->controls[i]) == address) {
            d->controls.removeAt(i);
            registered = true;
        }
    if (registered)
        disconnect(prop, nullptr, this, nullptr);
}

void OxFigureMixerHub::needUpdate()
{
    if (d->sceneLoading) {
        d->updateDeferred = true;
        return;
    }
    if (!d->updateArmed)
        return;
    postUpdate();
    d->updateArmed = false;
}

void OxFigureMixerHub::setFigureToUpdate(int i)
{
    d->figureToUpdate = i;
}

int OxFigureMixerHub::getFigureToUpdate() const
{
    return d->figureToUpdate;
}

bool OxFigureMixerHub::event(QEvent* e)
{
    if (e->type() != kUpdateEvent)
        return OxElementData::event(e);
    if (OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr) {
        OxSelectMixFigDlg dialog(window, this);
        dialog.setSelectedFigure(-1);
        if (OxQuestions::execDialog(&dialog) != QDialog::Accepted) {
            d->updateArmed = true;
            return true;
        }
        setFigureToUpdate(dialog.getSelectedFigure());
    }
    // An update for no figure of the mix ("All") changes nothing; the next
    // change asks again rather than being dropped.
    const bool validTarget = hasValidTarget();
    updateMixedFigure();
    if (!validTarget)
        d->updateArmed = true;
    return true;
}

void OxFigureMixerHub::sceneLoadStart()
{
    d->sceneLoading = true;
}

void OxFigureMixerHub::sceneLoadEnd()
{
    d->sceneLoading = false;
    if (!d->updateDeferred)
        return;
    postUpdate();
    d->updateDeferred = false;
}

void OxFigureMixerHub::setControlsEqual()
{
    if (d->adjusting || d->controls.isEmpty())
        return;
    d->adjusting = true;
    const double weight = 1.0 / d->controls.size();
    for (OxFloatProperty* control : qAsConst(d->controls))
        control->setValue(float(weight));
    d->adjusting = false;
}

void OxFigureMixerHub::freezeFigure(QString figName)
{
    // Baking a mix into plain values comes with the mixer's freeze action.
    Q_UNUSED(figName)
}

QString OxFigureMixerHub::getOriginalModifierName(OxModifier* mod)
{
    QString name;
    parseMixName(mod ? mod->getName() : QString(), &name);
    return name;
}

OxFloatProperty* OxFigureMixerHub::getFigureControl(QString internalPropName)
{
    return parseMixName(internalPropName, nullptr);
}

void OxFigureMixerHub::updateMixedFigure()
{
    if (d->adjusting || d->skeletonRemoved || !hasValidTarget())
        return;
    const OxElement* base = d->controls[d->figureToUpdate]->getOwner();
    if (!base || !base->inherits("OxSkeleton"))
        return;
    // Binding the changed mix morphs to the target figure comes with the
    // mix morphs; the hub is armed for the next change either way.
    d->updateArmed = true;
}

void OxFigureMixerHub::save(OxOutFile* file)
{
    file->startSection(SectionControls);
    for (int i = 0; i < d->controls.size(); ++i)
        file->writePointer(d->controls[i], short(i));
    file->endSection();
}

bool OxFigureMixerHub::loadSection(OxInFile* file, short id)
{
    if (id != SectionControls)
        return OxElementData::loadSection(file, id);
    while (file->readPointer() == 0) {
    }
    return true;
}

void OxFigureMixerHub::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id != SectionControls) {
        OxElementData::setPointer(file, id, index, object);
        return;
    }
    // Controls are appended in the order the file resolves them.
    addControl(OxAssertCast<OxFloatProperty>(object));
}

void OxFigureMixerHub::skelRemoved()
{
    d->skeletonRemoved = true;
}

void OxFigureMixerHub::skelAdded()
{
    d->skeletonRemoved = false;
}

void OxFigureMixerHub::postUpdate()
{
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(kUpdateEvent)));
}

bool OxFigureMixerHub::hasValidTarget() const
{
    return d->figureToUpdate >= 0 && d->figureToUpdate < d->controls.size();
}

OxFloatProperty* OxFigureMixerHub::parseMixName(const QString& mixName, QString* originalName) const
{
    QString name = mixName;
    if (name.startsWith(kDeletedPrefix))
        name.remove(kDeletedPrefix);
    OxFloatProperty* found = nullptr;
    const QString prefix = name.startsWith(kMorphPrefix)    ? kMorphPrefix
                           : name.startsWith(kWarpenPrefix) ? kWarpenPrefix
                                                            : QString();
    for (int i = 0; !prefix.isEmpty() && !found && i < d->controls.size(); ++i) {
        const QString controlPrefix = prefix + d->controls[i]->getName() + QLatin1Char('_');
        if (name.startsWith(controlPrefix)) {
            found = d->controls[i];
            name.remove(controlPrefix);
        }
    }
    if (originalName)
        *originalName = name;
    return found;
}
