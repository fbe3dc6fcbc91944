/*
 * Supplies a small Poser figure as text in memory: the geometry as OBJ and the figure as CR2. The
 * two belong together through the body part names, since the actors' geomHandlerGeom lines name
 * the groups of the OBJ. The version with a mouth is made by extending the text of the plain one.
 */
#include "oxposerfigure.h"

namespace oxtest {

QByteArray poserFigureObj()
{
    QByteArray obj;
    // Two vertices per level, stacked: part n uses rows n and n + 1.
    const char* const parts[] = {"hip", "abdomen", "chest", "head", "lArm", "rArm"};
    // Six stacked parts need seven rows, 0.1 apart; neighbouring parts share the row between them.
    for (int row = 0; row < 7; ++row)
        obj += QByteArray("v 0 ") + QByteArray::number(0.1 * row) + " 0\nv 0.1 " + QByteArray::number(0.1 * row) + " 0\n";
    for (int part = 0; part < 6; ++part) {
        // OBJ counts vertices from 1, two to a row: the chest, part 2, starts at 5, and its face
        // "5 6 8 7" goes round the quad.
        const int a = part * 2 + 1;
        obj += QByteArray("g ") + parts[part] + "\nusemtl " + (part < 3 ? "Shirt" : "Skin") + "\nf " + QByteArray::number(a) +
               " " + QByteArray::number(a + 1) + " " + QByteArray::number(a + 3) + " " + QByteArray::number(a + 2) + "\n";
    }
    return obj;
}

// Each actor appears twice: the first block ties it to its geometry, the second gives its name,
// parent and joint. A parent's second block stands before those of its children.
QByteArray poserFigureCr2()
{
    return R"({
version
	{
	number 4.01
	}
figureResFile :Runtime:Geometries:test:fig.obj
actor hip:1
	{
	geomHandlerGeom 13 hip
	}
actor abdomen:1
	{
	geomHandlerGeom 13 abdomen
	}
actor chest:1
	{
	geomHandlerGeom 13 chest
	}
actor head:1
	{
	geomHandlerGeom 13 head
	}
actor lArm:1
	{
	geomHandlerGeom 13 lArm
	}
actor rArm:1
	{
	geomHandlerGeom 13 rArm
	}
actor hip:1
	{
	name Hip
	on
	bend 1
	parent BODY:1
	origin 0 0.1 0
	endPoint 0 0.2 0
	orientation 0 0 0
	}
actor abdomen:1
	{
	name GetStringRes(1024,5)
	parent hip:1
	origin 0 0.2 0
	endPoint 0 0.3 0
	orientation 0 0 0
	}
actor chest:1
	{
	name Chest
	parent abdomen:1
	origin 0 0.3 0
	endPoint 0 0.4 0
	orientation 0 0 0
	}
actor head:1
	{
	name Head
	parent chest:1
	origin 0 0.4 0
	endPoint 0 0.5 0
	orientation 0 0 0
	}
actor lArm:1
	{
	name Left Arm
	parent chest:1
	origin 0.1 0.4 0
	endPoint 0.3 0.4 0
	orientation 0 0 -90
	}
actor rArm:1
	{
	name Right Arm
	parent chest:1
	origin -0.1 0.4 0
	endPoint -0.3 0.4 0
	orientation 0 0 90
	}
}
)";
}

QByteArray poserFigureWithMouthCr2()
{
    QByteArray figure = poserFigureCr2();
    // The text ends in a brace and a line break, so exactly two bytes go. A change to that ending
    // has to be matched here; the last line appended below closes the figure again.
    figure.chop(2); // the figure's closing brace
    // numbDeltas is the vertex count of the head, 4, not the number of "d" lines. Those count
    // vertices within the head, where 0 and 1 are the lower edge.
    const auto morph = [](const char* name, const char* deltas) {
        return QByteArray("\t\ttargetGeom ") + name + "\n\t\t\t{\n\t\t\tname " + name +
               "\n\t\t\tmin 0\n\t\t\tmax 1\n\t\t\tnumbDeltas 4\n\t\t\tdeltas\n\t\t\t\t{\n" + deltas + "\t\t\t\t}\n\t\t\t}\n";
    };
    return figure + "actor head:1\n\t{\n\tchannels\n\t\t{\n" +
           morph("MouthOpen", "\t\t\t\td 0 -0.08 0 0\n\t\t\t\td 1 0.08 0 0\n") +
           morph("MouthM", "\t\t\t\td 0 -0.03 0 0\n\t\t\t\td 1 0.03 0 0\n") + morph("Blink_L", "\t\t\t\td 2 0 -0.02 0\n") +
           "\t\t}\n\t}\n}\n";
}

} // namespace oxtest
