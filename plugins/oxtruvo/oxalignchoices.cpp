/*
 * Holds the texts of the three axis lists and turns a list index into its geometric meaning. The
 * alignment works from the bare index, so the order of entries in kTexts and the cases below must
 * stay in step: moving a text alone would make the list say one thing and the nodes do another.
 */
#include "oxalignchoices.h"

#include <QCoreApplication>

namespace {

// Marks a text for extraction only; texts() translates it at run time under the same context name,
// which both places must share for the lookup to succeed.
#define OX_ALIGN_TEXT(text) QT_TRANSLATE_NOOP("OxAlignChoices", text)

const char* const kTexts[OxAlignChoices::AxisCount][OxAlignChoices::ChoiceCount] = {
    {OX_ALIGN_TEXT("No Change"), OX_ALIGN_TEXT("Align : Lefts (-X)"), OX_ALIGN_TEXT("Align : Centers"),
     OX_ALIGN_TEXT("Align : Origins"), OX_ALIGN_TEXT("Align : Rights (+X)"), OX_ALIGN_TEXT("Stack : To Left (-X)"),
     OX_ALIGN_TEXT("Stack : To Right (+X)"), OX_ALIGN_TEXT("Distribute : Lefts (-X)"), OX_ALIGN_TEXT("Distribute : Centers"),
     OX_ALIGN_TEXT("Distribute : Origins"), OX_ALIGN_TEXT("Distribute : Rights (+X)")},
    {OX_ALIGN_TEXT("No Change"), OX_ALIGN_TEXT("Align : Tops (+Y)"), OX_ALIGN_TEXT("Align : Centers"),
     OX_ALIGN_TEXT("Align : Origins"), OX_ALIGN_TEXT("Align : Bottoms (-Y)"), OX_ALIGN_TEXT("Stack : Above (+Y)"),
     OX_ALIGN_TEXT("Stack : Below (-Y)"), OX_ALIGN_TEXT("Distribute : Tops (+Y)"), OX_ALIGN_TEXT("Distribute : Centers"),
     OX_ALIGN_TEXT("Distribute : Origins"), OX_ALIGN_TEXT("Distribute : Bottoms (-Y)")},
    {OX_ALIGN_TEXT("No Change"), OX_ALIGN_TEXT("Align : Fronts (+Z)"), OX_ALIGN_TEXT("Align : Centers"),
     OX_ALIGN_TEXT("Align : Origins"), OX_ALIGN_TEXT("Align : Backs (-Z)"), OX_ALIGN_TEXT("Stack : In Front (+Z)"),
     OX_ALIGN_TEXT("Stack : Behind (-Z)"), OX_ALIGN_TEXT("Distribute : Fronts (+Z)"), OX_ALIGN_TEXT("Distribute : Centers"),
     OX_ALIGN_TEXT("Distribute : Origins"), OX_ALIGN_TEXT("Distribute : Backs (-Z)")},
};

} // namespace

QStringList OxAlignChoices::texts(Axis axis)
{
    QStringList texts;
    for (const char* text : kTexts[axis])
        texts << QCoreApplication::translate("OxAlignChoices", text);
    return texts;
}

// Choice 4, for example, is BoxMaximum on X (Rights) but BoxMinimum on Y (Bottoms). No Change and
// the stack choices give NoFeature.
OxAlignChoices::Feature OxAlignChoices::feature(Axis axis, int choice)
{
    // Index 1 and 7 name the minimum on X but the maximum on Y and Z; 4 and 10 the other end.
    const Feature low = axis == X ? BoxMinimum : BoxMaximum, high = axis == X ? BoxMaximum : BoxMinimum;
    switch (choice) {
    case 1:
    case 7:
        return low;
    case 2:
    case 8:
        return BoxCenter;
    case 3:
    case 9:
        return Origin;
    case 4:
    case 10:
        return high;
    default:
        return NoFeature;
    }
}

// Choice 5 is To Left on X but Above on Y, hence the test by axis. A false answer means the minus
// side only when isStack() holds for the choice.
bool OxAlignChoices::stacksTowardPlus(Axis axis, int choice)
{
    return axis == X ? choice == 6 : choice == 5;
}
