/*
 * Checks the three outcomes of OxAssertCast: null passes through, a matching object comes back as
 * the same pointer, and any other class raises OxReadError.
 */
#include "oxassertcast.h"

#include <QBuffer>
#include <QFile>
#include <QIODevice>
#include <QTimer>

#include <gtest/gtest.h>

TEST(OxAssertCast, NullGivesNull)
{
    EXPECT_EQ(OxAssertCast<QTimer>(nullptr), nullptr);
}

TEST(OxAssertCast, ObjectOfClassOrSubclassIsReturned)
{
    QFile file;
    EXPECT_EQ(OxAssertCast<QFile>(&file), &file);
    EXPECT_EQ(OxAssertCast<QIODevice>(static_cast<QObject*>(&file)), &file);
}

TEST(OxAssertCast, OtherClassThrowsTheFailureText)
{
    QBuffer buffer;
    QObject plain;
    // A QBuffer shares the QIODevice base with QFile and a plain QObject is a base of it; neither
    // is a QFile, so both must be refused.
    for (QObject* object : {static_cast<QObject*>(&buffer), &plain}) {
        try {
            OxAssertCast<QFile>(object);
            ADD_FAILURE() << "no exception for " << object->metaObject()->className();
        } catch (const OxReadError& error) {
            EXPECT_EQ(error.reason(), QStringLiteral("Failure to cast OxAssertCast"));
        }
    }
}
