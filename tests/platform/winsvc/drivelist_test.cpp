/*
 * Checks the drive list's default, a single fixed drive at the root path, and that setDrives
 * replaces it in the given order.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "oxdrivelist.h"

TEST(DriveList, theRootIsOneFixedDriveUntilTestsGiveTheirOwn)
{
    const QVector<OxDriveList::Drive> machine = OxDriveList::drives();
    ASSERT_EQ(machine.size(), 1);
    EXPECT_EQ(machine[0].path, QDir::rootPath());
    EXPECT_EQ(machine[0].type, OxDriveList::Fixed);

    OxDriveList::setDrives({{QStringLiteral("/a/"), OxDriveList::Removable}, {QStringLiteral("/b/"), OxDriveList::CdRom}});
    ASSERT_EQ(OxDriveList::drives().size(), 2);
    EXPECT_EQ(OxDriveList::drives()[1].path, QStringLiteral("/b/"));
    EXPECT_EQ(OxDriveList::drives()[1].type, OxDriveList::CdRom);
    // An empty list brings back the single default drive, so the replacement does not outlast this
    // test.
    OxDriveList::setDrives({});
    EXPECT_EQ(OxDriveList::drives().size(), 1);
}
