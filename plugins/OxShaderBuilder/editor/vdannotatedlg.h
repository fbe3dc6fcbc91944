/*
 * A small dialog around one labelled text editor, whose content goes in through setAnnotation and
 * comes out as plain text through getAnnotation.
 */
#pragma once

#include "oxbasicdialog.h"

class QLabel;
class QTextEdit;

// Edits the free annotation text of a block.
class VDAnnotateDlg : public OxBasicDialog {
    Q_OBJECT
public:
    explicit VDAnnotateDlg(QWidget* parent = nullptr);

    QLabel* m_lbl;
    QTextEdit* m_annotation;

public Q_SLOTS:
    void setAnnotation(const QString& annotation);
    QString getAnnotation() const;
    void OxDialog_destroyed(QObject* obj);
    void languageChange();
};
