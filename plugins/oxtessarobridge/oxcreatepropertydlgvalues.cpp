// The values the fields of the property creation dialog start from.
#include "oxcreatepropertydlg.h"

#include "oxboolbutton.h"
#include "oxcolorwgt.h"
#include "oxenumslider.h"
#include "oxfloatslider.h"
#include "oximagemenu.h"
#include "oxintslider.h"
#include "oxnodemenu.h"

#include <QLineEdit>
#include <QTreeWidget>

void OxCreatePropertyDlg::initValues()
{
    m_enumList->clear();
    addDefaultEnumItem();
    m_enumValue->clear();
    m_enumDefault->clear();
    m_color->setValue(Qt::black);
    m_defaultColor->setValue(Qt::black);
    m_boolValue->setState(0);
    m_boolDefault->setState(0);
    for (OxNodeMenu* menu : {m_node, m_defaultNode, m_numericNode})
        menu->selectNode(nullptr);
    m_requiresNode->setState(0);
    m_obeyLimits->setState(1);
    m_floatMin->setValue(-1.0f);
    m_floatMax->setValue(1.0f);
    m_floatSensitivity->setValue(0.04f);
    m_floatValue->setValue(0.0f);
    m_floatDefault->setValue(0.0f);
    m_displayAsPercent->setState(1);
    m_intMin->setValue(-1);
    m_intMax->setValue(1);
    m_intSensitivity->setValue(1);
    m_intValue->setValue(0);
    m_intDefault->setValue(0);
    m_image->selectImage(nullptr);
    m_hidden->setState(0);
    m_locked->setState(0);
    m_canAnimate->setState(1);
    // A preset name or label survives one reset.
    if (m_defaultNameGiven)
        m_defaultNameGiven = false;
    else
        m_name->clear();
    if (m_defaultLabelGiven)
        m_defaultLabelGiven = false;
    else
        m_label->clear();
}
