/*
 * Writes a brick network as plain text, so that two networks can be compared as strings. Each
 * brick gets a line with its id and name, followed by indented lines for its incoming connections
 * and hidden parameters, in the order the user object and the bricks hold them.
 */
#include "networklisting.h"

#include "ioxbrickuser.h"
#include "oxenumproperty.h"
#include "oxproperty.h"
#include "oxpropertyparam.h"
#include "oxshaderbrick.h"
#include "patterns/oximagebrick.h"

namespace oxtest {

QString networkListing(const IOxBrickUser& user)
{
    QString out;
    for (const OxShaderBrick* brick : user.getBricks()) {
        out += QStringLiteral("%1 %2").arg(brick->getBrickID()).arg(brick->getPreferredName());
        if (const auto* image = qobject_cast<const OxImageBrick*>(brick))
            out += QLatin1Char(' ') + image->getTypeControl()->getStringValue();
        out += QLatin1Char('\n');
        for (int i = 0; i < brick->getNumParameters(); ++i) {
            const OxBrickParam* param = brick->getParameter(i);
            // Only inputs list their connections, so a link appears once, under its receiving end,
            // as in "  c_in <- 2 result". If the other end does not know of the link, " one-sided"
            // is added.
            for (int c = 0; param->isInput() && c < param->getNumConnections(); ++c) {
                const OxBrickParam* other = param->getConnectedParam(c);
                out += QStringLiteral("  %1 <- %2 %3%4\n")
                           .arg(param->getArgName())
                           .arg(other->getOwnerBrick()->getBrickID())
                           .arg(other->getArgName())
                           .arg(other->isConnectedTo(param) ? QString() : QStringLiteral(" one-sided"));
            }
            // Parameters without a property give a null pointer here and are skipped.
            const auto* valued = qobject_cast<const OxPropertyParam*>(param);
            if (valued && valued->getParamProperty(0) && valued->getParamProperty(0)->isHidden())
                out += QStringLiteral("  hidden %1\n").arg(param->getArgName());
        }
    }
    return out;
}

} // namespace oxtest
