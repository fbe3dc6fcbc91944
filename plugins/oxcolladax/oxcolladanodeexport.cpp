#include "oxcolladanodeexport.h"

#include "oxapp.h"
#include "oxcolladatext.h"
#include "oxnode.h"
#include "oxoxacolladaexporterprivate.h"

bool OxColladaNodeExport::exportNode(OxNode* node, CioSmartPtr<ICioNode>& parent, CioSmartPtr<ICioFigureAccumulator>&)
{
    if (!node || !parent)
        return false;
    CioSmartPtr<ICioNode> documentNode;
    if (parent->CreateChild(OxColladaText::name(node->getName()).constData(), documentNode.Slot()) != CIO_OK || !documentNode)
        return false;
    d.elements[node] = static_cast<ICioUnknown*>(documentNode.Get());
    if (oxApp)
        oxApp->stepProgress(1);
    return true;
}
