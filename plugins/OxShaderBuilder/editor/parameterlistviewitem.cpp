/*
 * Writes one parameter's texts into its list row as copies, so a later change to the parameter
 * needs another fill() to show.
 */
#include "parameterlistviewitem.h"

#include "tshaderoutput.h"

void ParameterListViewItem::fill()
{
    setText(0, parameter->group);
    setText(1, parameter->name);
    setText(2, parameter->label);
    setText(3, parameter->getPropertyClassName());
    setText(4, parameter->values);
    setText(5, parameter->getTypeDeclaration(true, true));
    setText(6, parameter->variable);
    setText(7, parameter->defaultValue);
}
