/*
 * Accepts a node only if it is a skeleton that canMix allows with the base; each startFiltering
 * needs its finishFiltering, because override cursors stack up in QApplication.
 */
#include "oxfiguremixerfilter.h"

#include "oxaddfigure.h"
#include "oxapp.h"
#include "oxskeleton.h"

#include <QApplication>
#include <QCoreApplication>
#include <QtDebug>

OxFigureMixerFilter::OxFigureMixerFilter(OxSkeleton* base) : m_base(base) {}

OxFigureMixerFilter::~OxFigureMixerFilter() = default;

void OxFigureMixerFilter::startFiltering()
{
    if (oxApp)
        oxApp->statusLine(QCoreApplication::translate("OxFigureMixerFilter", "Checking scene for mixes..."), true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

bool OxFigureMixerFilter::acceptNode(const OxNode* node)
{
    const auto* candidate = qobject_cast<const OxSkeleton*>(node);
    if (!candidate)
        return false;
    // An exception counts as a refusal, so one figure that cannot be checked drops out and the
    // pass goes on.
    try {
        return canMix(m_base, candidate);
    } catch (...) {
        qWarning("Error in OxFigureMixerFilter::acceptNode()");
        return false;
    }
}

void OxFigureMixerFilter::finishFiltering()
{
    if (oxApp)
        oxApp->statusLine(QString(), true);
    QApplication::restoreOverrideCursor();
}
