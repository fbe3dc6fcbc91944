#pragma once

#include "icio.h"

class FCDExtra;
class TPropertyHolderContent;

// The property holder operations over a holder's "OXA" content, shared by
// the entities that carry one. A null holder has no properties and makes none.

// The holder content of the entity's "OXA" technique; a new empty one made
// its plug-in object when it has none (null when the node parts make none).
TPropertyHolderContent* CioFindOrMakeHolder(FCDExtra* extra);
// CIO_E_NULL_POINTER for a null name or out, or a name taken (*out null);
// CIO_E_FAILED when no property can be made.
unsigned long CioHolderCreateProperty(TPropertyHolderContent* holder, ICioPropertyHolder* owner, const char* name,
                                      ICioProperty** out);
int CioHolderPropertyCount(TPropertyHolderContent* holder);
ICioProperty* CioHolderProperty(TPropertyHolderContent* holder, int index);
// The index of the first property of that name, or -1.
int CioHolderFindProperty(TPropertyHolderContent* holder, const char* name);
// The holder's custom settings, made for the owner when missing.
ICioCustomSettings* CioHolderCustomSettings(TPropertyHolderContent* holder, ICioDom* owner);
// Puts `holder` in `slot` for `owner`, with a reference held; the content it
// replaces loses its owner and the reference.
void CioHolderAdopt(TPropertyHolderContent*& slot, TPropertyHolderContent* holder, ICioPropertyHolder* owner);
// Equal property counts, and each property equal to the other's of its name.
bool CioHolderPropertiesEqual(ICioPropertyHolder* mine, ICioPropertyHolder* other);
