#pragma once

#include "oxbasicdialog.h"

#include <QVector>

class OxColorWgt;

// "Designer : colors": one colour button per entry of the editor's colour
// table. Accepting it stores the colours in the table and the settings file.
class OxEditorColorsDlg : public OxBasicDialog {
    Q_OBJECT
public:
    // Without a parent it sits on the application's main widget.
    explicit OxEditorColorsDlg(QWidget* parent = nullptr);

    OxColorWgt* getColorWgt(int entry) const { return m_colors[entry]; }

protected:
    void apply() override;

private:
    QVector<OxColorWgt*> m_colors;
};
