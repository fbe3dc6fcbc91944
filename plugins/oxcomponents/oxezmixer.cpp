/*
 * Blends the controls' properties by the position of one driver. A move of the driver runs
 * drive(), which gets one weight per control from the solver and applies them. When a mixer is
 * loaded, the driver made in the constructor stays until setPointer() receives a stored one, and
 * controls are appended as they arrive. A refused reference sets m_damaged and does not stop the
 * load, so isDamaged() has to be asked afterwards.
 */
#include "oxezmixer.h"

#include "oxassertcast.h"
#include "oxezmixercontrol.h"
#include "oxezmixerdriver.h"
#include "oxezmixersolver.h"
#include "oxfloatproperty.h"
#include "oxinfile.h"
#include "oxoutfile.h"

OxEzMixer::OxEzMixer() : OxBase(nullptr, QString()), m_driver(new OxEzMixerDriver)
{
    m_driver->setParent(this);
    connect(m_driver, &OxEzMixerDriver::moved, this, &OxEzMixer::drive);
    connect(m_driver, &OxEzMixerDriver::dragStarted, this, &OxEzMixer::beginEdit);
    connect(m_driver, &OxEzMixerDriver::dragEnded, this, &OxEzMixer::finishEdit);
}

OxEzMixer::~OxEzMixer()
{
    // Deleting a child object takes it off its parent's list, so the base class does not delete
    // the driver or the controls again.
    delete m_driver;
    qDeleteAll(m_controls);
}

void OxEzMixer::addControl(OxEzMixerControl* control)
{
    // The parent also marks the control as owned: setPointer() refuses an object that already has
    // one.
    control->setParent(this);
    m_controls.append(control);
    control->setMixer(this);
}

void OxEzMixer::removeControl(OxEzMixerControl* control)
{
    if (m_controls.removeAll(control) > 0)
        control->deleteLater();
}

bool OxEzMixer::isDamaged() const
{
    if (m_damaged)
        return true;
    for (const OxEzMixerControl* control : m_controls)
        if (control->isDamaged())
            return true;
    return false;
}

void OxEzMixer::drive()
{
    // The centres are collected in the order of m_controls, so weights[i] belongs to
    // m_controls[i].
    QVector<QPoint> centres;
    for (const OxEzMixerControl* control : qAsConst(m_controls))
        centres.append(control->getPosition());
    QVector<float> weights;
    if (!OxEzMixerSolver::computeWeights(centres, m_driver->getPosition(), weights))
        return;
    for (int i = 0; i < m_controls.size(); ++i)
        m_controls[i]->applyWeight(weights[i]);
}

void OxEzMixer::beginEdit()
{
    // A control may have no property; it is skipped here and in finishEdit().
    for (const OxEzMixerControl* control : qAsConst(m_controls))
        if (OxFloatProperty* property = control->getProperty())
            property->beginEdit();
}

void OxEzMixer::finishEdit()
{
    for (const OxEzMixerControl* control : qAsConst(m_controls))
        if (OxFloatProperty* property = control->getProperty())
            property->finishEdit();
}

void OxEzMixer::save(OxOutFile* file)
{
    file->startSection(SectionControls);
    for (int i = 0; i < m_controls.size(); ++i)
        file->writePointer(m_controls[i], short(i));
    file->endSection();
    file->writePointerSection(SectionDriver, m_driver, 0);
}

bool OxEzMixer::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionControls:
        // Only the references are read here; setPointer() takes the objects under the same section
        // id.
        file->readPointers();
        return true;
    case SectionDriver:
        file->readPointer();
        return true;
    default:
        return OxBase::loadSection(file, id);
    }
}

void OxEzMixer::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id != SectionControls && id != SectionDriver) {
        OxBase::setPointer(file, id, index, object);
        return;
    }
    // An object owned already (named twice in the file) would be deleted twice.
    if (object && object->parent()) {
        m_damaged = true;
        return;
    }
    try {
        // The index is not used: controls keep the order in which they arrive.
        if (id == SectionControls) {
            if (auto* control = OxAssertCast<OxEzMixerControl>(object))
                addControl(control);
        } else if (auto* driver = OxAssertCast<OxEzMixerDriver>(object)) {
            // The old driver goes only after the cast has given a new one, so a reference to the
            // wrong class leaves m_driver usable.
            delete m_driver;
            m_driver = driver;
            m_driver->setParent(this);
            connect(m_driver, &OxEzMixerDriver::moved, this, &OxEzMixer::drive);
        }
    } catch (const OxReadError&) {
        m_damaged = true;
    }
}

void OxEzMixer::postLoadFile(OxInFile*) {}
