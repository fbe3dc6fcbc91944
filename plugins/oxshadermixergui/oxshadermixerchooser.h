#pragma once

#include "oxchooserdialog.h"

#include <QDialog>
#include <QList>

class IOxBrickUser;
class OxShaderMixerPaneMainWgt;

// Asks for the kind of a new brick user and its name; the name field holds
// the kind's name, made unique among the main widget's open users, whenever
// the kind changes.
class OxShaderMixerChooser : public QDialog, public OxChooserDialog {
    Q_OBJECT
public:
    OxShaderMixerChooser(const QString& title, const QList<IOxBrickUser*>& kinds, OxShaderMixerPaneMainWgt* main,
                         QWidget* parent = nullptr);

    // The chosen kind, or null.
    IOxBrickUser* selectedKind() const;

public Q_SLOTS:
    void updateDefaultName();

private:
    OxShaderMixerPaneMainWgt* m_main;
};
