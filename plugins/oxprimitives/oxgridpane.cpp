/*
 * Sets up the rows for a size and a number of divisions, and stores them only once both values and
 * the vertex count pass.
 */
#include "oxgridpane.h"

OxGridPane::OxGridPane(const QString& keyPrefix, QWidget* parent)
    : OxPrimitivePane(parent),
      m_size(addLength(tr("Size :"), keyPrefix + QStringLiteral("Size"), 1.0f, keyPrefix + QStringLiteral("Units"), 0)),
      m_divisions(addCount(tr("Divisions :"), keyPrefix + QStringLiteral("Divisions"), 1))
{
}

bool OxGridPane::acceptFields(const OxPrimitiveCounts& counts)
{
    // Evaluation stops at the first refusal, so the user sees one warning at a time.
    const bool accepted = checkPositive(m_size) && checkCount(m_divisions, 1) && checkBudget(counts);
    if (accepted)
        storeValues();
    return accepted;
}
