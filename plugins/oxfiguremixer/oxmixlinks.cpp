/*
 * Builds and rearranges the links that let a figure's control scale what the figure contributes.
 * The rig functions derive a scalar from a source's own value and end in one shared link maker.
 * The interposing functions treat links that are already there, by kind: a multiplicative one
 * gains a further factor, an additive one is routed through an extra property. New links of both
 * groups pass through one insertion function, which deals with refusal.
 */
#include "oxmixlinks.h"

#include "oxerclink.h"
#include "oxfloatproperty.h"
#include "oxmixkeys.h"
#include "oxmixproperties.h"
#include "oxnode.h"
#include "oxposerjointsphere.h"

#include <QtGlobal>
#include <cmath>

namespace {

// Folds an angle in degrees that lies beyond a quarter turn back into
// [-90, 90]; true when it was folded.
bool foldQuarterTurn(double& degrees)
{
    // Exactly 90 and -90 stay as they are; 120 becomes -60 and -100 becomes 80. The single step
    // reaches the range for angles from -270 to 270.
    if (degrees > 90.0)
        degrees -= 180.0;
    else if (degrees < -90.0)
        degrees += 180.0;
    else
        return false;
    return true;
}

} // namespace

bool insertLink(OxProperty* property, OxERCLink* link, int index)
{
    if (property->insertController(link, index))
        return true;
    qWarning("Figure mixer: a link to %s would make it depend on itself; it is left out", qPrintable(property->getName()));
    // The link is used up whether or not it is accepted, so a caller must not touch it after a
    // false result.
    delete link;
    return false;
}

void makeRigLink(OxFloatProperty* target, OxNumericProperty* driver, double scalar)
{
    // The link's constants are floats: the scalar is rounded once, here.
    auto* link = new OxERCLink(OxERCLink::DeltaAdd, driver, float(scalar), 0.0f);
    link->setName(OxMixKeys::kRigLink);
    // The value is zeroed only once the link carries it; otherwise it would count twice. A value
    // of 0.3 becomes 0.15 with the driver at 0.5. After a refusal the target keeps its own value.
    if (insertLink(target, link, 0))
        target->setValue(0.0f);
}

void rigLinkFromValue(OxFloatProperty* source, OxFloatProperty* target, OxNumericProperty* driver)
{
    // The source's own value: its controllers stay behind the link and would
    // otherwise count twice.
    makeRigLink(target, driver, source->getRawValue());
}

void rigLinkFromMagnitude(OxFloatProperty* source, OxFloatProperty* target, OxNumericProperty* driver)
{
    makeRigLink(target, driver, std::abs(source->getRawValue()));
}

void rigJointSphere(OxPoserJointSphere* mixSphere, OxPoserJointSphere* baseSphere, OxNumericProperty* driver)
{
    using Sphere = OxPoserJointSphere;
    for (const int control : {Sphere::XTrans, Sphere::YTrans, Sphere::ZTrans})
        rigLinkFromValue(mixSphere->getControl(control), baseSphere->getControl(control), driver);
    for (const int control : {Sphere::Scale, Sphere::XScale, Sphere::YScale, Sphere::ZScale})
        rigLinkFromMagnitude(mixSphere->getControl(control), baseSphere->getControl(control), driver);
    // All three angles are read before any link is made, because folding a later angle changes the
    // sign of earlier ones.
    double x = mixSphere->getXRotControl()->getRawValue();
    double y = mixSphere->getYRotControl()->getRawValue();
    double z = mixSphere->getZRotControl()->getRawValue();
    foldQuarterTurn(x);
    // A half turn about Y reverses the sense of X, and one about Z that of X and Y. Angles 10,
    // 120, 100 become -10, -60, 100 after the Y fold and 10, 60, -80 after the Z fold.
    if (foldQuarterTurn(y))
        x = -x;
    if (foldQuarterTurn(z)) {
        x = -x;
        y = -y;
    }
    makeRigLink(baseSphere->getXRotControl(), driver, x);
    makeRigLink(baseSphere->getYRotControl(), driver, y);
    makeRigLink(baseSphere->getZRotControl(), driver, z);
}

void rigLinkNearestTurn(OxFloatProperty* source, OxFloatProperty* target, OxNumericProperty* driver, const QString& driverName)
{
    double v = source->getRawValue();
    const OxERCLink* nearest = nullptr;
    for (int i = 0; !driverName.isNull() && !nearest && i < target->getNumControllers(); ++i) {
        const auto* link = qobject_cast<const OxERCLink*>(target->getController(i));
        if (link && link->getProperty() && link->getProperty()->getName() == driverName)
            nearest = link;
    }
    if (nearest) {
        const double s = nearest->getScalar();
        const double up = v + OxMixKeys::kWholeTurn;
        const double down = v - OxMixKeys::kWholeTurn;
        // With s = 3.0 and v = -3.0, up is about 3.283 and lies nearer than down, so v becomes
        // 3.283. An even blend then gives about 3.14 instead of 0.
        const double candidate = std::abs(s - up) < std::abs(s - down) ? up : down;
        if (std::abs(s - candidate) < std::abs(s - v))
            v = candidate;
    }
    makeRigLink(target, driver, v);
}

void interposeLink(OxElement* owner, OxNumericProperty* driver, OxNumericProperty* target, OxNumericProperty* mixDriver,
                   OxERCLink* link, int index)
{
    if (OxMixKeys::isMultiplicative(link->getType())) {
        // The factor acts on the target itself, so no property is made and the index goes unused.
        // The original link has to stay, as it still supplies the driver's own factor.
        insertLink(target, new OxERCLink(OxERCLink::Times, mixDriver, 1.0f, 0.0f), -1);
        return;
    }
    QString name = QString(OxMixKeys::kInterposedPattern).arg(getMixPropertyName(target), getMixPropertyName(driver));
    // A taken name is changed to a free one, so two interposed properties of
    // one node never clash; a freeze finds them by their prefix.
    owner->isPropertyNameUnique(name, true);
    auto* interposed = new OxFloatProperty(name, true, false, 0.0f);
    interposed->setHidden(true);
    interposed->setIsUserProperty(true);
    if (owner->addProperty(interposed) != OxElement::PropertyAdded) {
        delete interposed;
        return;
    }
    // The interposed property holds the link's contribution as a delta-add,
    // times the mix driver; the target takes it by the link's own kind, so a
    // minus link still subtracts (taking the kind twice would add it).
    insertLink(interposed, new OxERCLink(OxERCLink::DeltaAdd, driver, link->getScalar(), link->getAddend()), -1);
    // Appended after the delta-add so that it scales that contribution: driver 0.5, scalar 2 and
    // mix driver 0.25 give 1 * 0.25 = 0.25.
    insertLink(interposed, new OxERCLink(OxERCLink::Times, mixDriver, 1.0f, 0.0f), -1);
    insertLink(target, new OxERCLink(link->getType(), interposed, 1.0f, 0.0f), index);
}

void interposeNodeLinks(OxFloatProperty* mixDriver, OxNode* node)
{
    for (const OxProperty* standard : templateNode().propertyList()) {
        auto* property = qobject_cast<OxNumericProperty*>(node->findProperty(standard->getName()));
        // Counts down because replacements go in at i and factors at the end, so links just made
        // are not met again. A property that is missing or not numeric starts at -1 and is
        // skipped.
        for (int i = property ? property->getNumControllers() - 1 : -1; i >= 0; --i) {
            auto* link = qobject_cast<OxERCLink*>(property->getController(i));
            OxNumericProperty* driver = link ? link->getProperty() : nullptr;
            if (!isOwnedByNode(driver))
                continue;
            interposeLink(node, driver, property, mixDriver, link, i);
            // Removed by pointer, not by index: the replacement has been inserted at i and has
            // pushed the old link back.
            if (!OxMixKeys::isMultiplicative(link->getType()))
                property->removeController(link);
        }
    }
}

int moveNodeLinksToFront(OxNumericProperty* property)
{
    int moved = 0;
    const int count = property->getNumControllers();
    for (int i = 0; i < count; ++i) {
        auto* link = qobject_cast<OxERCLink*>(property->getController(i));
        if (link && isOwnedByNode(link->getProperty()) && !OxMixKeys::isMultiplicative(link->getType())) {
            // Moving a link from i to the front shifts only those before it, so i + 1 is still the
            // next unvisited one. With A and B additive and M multiplicative, A, M, B ends as B,
            // A, M and returns 2, the place right behind the moved links.
            property->moveControllerToIndex(link, 0);
            ++moved;
        }
    }
    return moved;
}
