#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <atomic>

// Blocks are machine-wide and tests run side by side: each key is this
// process's own.
inline QByteArray uniqueBlockKey()
{
    static std::atomic<int> counter{0};
    return "NUVORA_TEST_" + QByteArray::number(QCoreApplication::applicationPid()) + "_" + QByteArray::number(counter++);
}

// The entries under /dev/shm that a block's names left behind.
inline QStringList blockEntries(const QByteArray& name)
{
    return QDir("/dev/shm")
        .entryList({QString::fromLatin1(name) + "*", "sem." + QString::fromLatin1(name) + "*"}, QDir::Files | QDir::System);
}
