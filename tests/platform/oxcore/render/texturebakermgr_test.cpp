#include "oxabstracttexturebaker.h"
#include "oxapp.h"
#include "oxtestenvironment.h"
#include "oxtexturebakermgr.h"

#include <gtest/gtest.h>

namespace {
class OxTestBaker : public OxAbstractTextureBaker {
    Q_OBJECT
};
} // namespace

TEST(TextureBakerMgr, findsBakersByClassNameUntilTheyAreDestroyed)
{
    OxTextureBakerMgr* manager = oxApp->getTextureBakerMgr();
    auto* baker = new OxTestBaker;
    manager->addBaker(baker);
    EXPECT_EQ(manager->findBaker(QStringLiteral("OxTestBaker")), baker);
    EXPECT_EQ(manager->findBaker(QStringLiteral("Ox3DelightTextureBaker")), nullptr);
    delete baker;
    EXPECT_EQ(manager->findBaker(QStringLiteral("OxTestBaker")), nullptr);
}

#include "texturebakermgr_test.moc"
