/*
 * Builds the annotation dialog, a label above a text editor that takes the spare height. The text
 * goes in through setAnnotation and comes out through getAnnotation.
 */
#include "vdannotatedlg.h"

#include <QLabel>
#include <QTextEdit>
#include <QtDebug>

VDAnnotateDlg::VDAnnotateDlg(QWidget* parent)
    : OxBasicDialog(parent, QStringLiteral("VDAnnotateDlg")), m_lbl(new QLabel), m_annotation(new QTextEdit)
{
    setSizeGripEnabled(true);
    m_lbl->setObjectName(QStringLiteral("m_lbl"));
    m_annotation->setObjectName(QStringLiteral("m_annotation"));
    m_annotation->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    addWidget(m_lbl);
    addWidget(m_annotation, 1);
    // The texts must be set before the resize below, since the minimum size hint depends on them.
    languageChange();
    resize(minimumSizeHint().expandedTo(QSize(415, 180)));
    m_annotation->setFocus();
}

void VDAnnotateDlg::setAnnotation(const QString& annotation)
{
    m_annotation->setText(annotation);
}

// Returns the characters only; any formatting in the editor is dropped.
QString VDAnnotateDlg::getAnnotation() const
{
    return m_annotation->toPlainText();
}

void VDAnnotateDlg::OxDialog_destroyed(QObject*)
{
    qWarning("VDAnnotateDlg::OxDialog_destroyed(QObject*): Not implemented yet");
}

void VDAnnotateDlg::languageChange()
{
    setWindowTitle(tr("Shader Builder : Annotate (%BlockName%)"));
    m_lbl->setText(tr("Annotation:"));
}
