#pragma once

#include "oxbasicdialog.h"

class OxParameterAttributesBox;
class QGridLayout;
class QPushButton;
class QTreeWidget;

// The layout of the user-parameters dialog: the list of parameters, the
// buttons that reorder, add and remove them, and the attribute fields.
class VdShaderPropertiesDlg : public OxBasicDialog {
    Q_OBJECT
public:
    explicit VdShaderPropertiesDlg(QWidget* parent = nullptr);

    QGridLayout* grid;
    QTreeWidget* m_propertiesLV;
    QPushButton* m_moveToTop;
    QPushButton* m_moveUp;
    QPushButton* m_moveDown;
    QPushButton* m_moveToBottom;
    QPushButton* m_updateAttribs;
    QPushButton* m_newProperty;
    QPushButton* m_removeProperty;
    OxParameterAttributesBox* m_attributes;

public slots:
    void OxDialog_destroyed(QObject* obj);
};
