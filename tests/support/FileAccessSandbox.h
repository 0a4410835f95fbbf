#pragma once

// A folder tree for checking what a report may reach, and the policy that
// goes with it:
//   allowed/      readable; holds a.txt, sub/, a FIFO, links in and out
//   writable/     readable and writable; holds w.txt and a link to nothing
//   outside/      neither; holds secret.txt (mode 0600)
//   temp/         the policy's temporary folder; holds stale.txt, which
//                 the policy did not write
// The whole tree lies in the system's temporary folder, which the policy
// does not treat as its own: nothing in it is reachable but what is listed.

#include "platform/FileAccessPolicy.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <sys/stat.h>

namespace pgx::test {

class FileAccessSandbox
{
public:
    FileAccessSandbox()
    {
        EXPECT_TRUE(m_dir.isValid());
        QDir root(m_dir.path());
        for (const char *folder : {"allowed/sub", "writable", "outside", "temp"})
            EXPECT_TRUE(root.mkpath(QString::fromLatin1(folder)));
        write("allowed/a.txt", "allowed text");
        write("writable/w.txt", "writable text");
        write("outside/secret.txt", "secret text");
        QFile::setPermissions(path("outside/secret.txt"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        write("temp/stale.txt", "someone else's temporary file");
        EXPECT_EQ(::mkfifo(QFile::encodeName(path("allowed/fifo")).constData(), 0600), 0);
        EXPECT_TRUE(QFile::link(path("outside/secret.txt"), path("allowed/link-out")));
        EXPECT_TRUE(QFile::link(path("allowed/a.txt"), path("allowed/link-in")));
        EXPECT_TRUE(QFile::link(path("outside"), path("allowed/folder-out")));
        EXPECT_TRUE(QFile::link(path("outside/none.txt"), path("allowed/dangling")));
        EXPECT_TRUE(QFile::link(path("outside/made.txt"), path("writable/dangling")));
    }

    QString path(const char *relative) const { return m_dir.filePath(QString::fromUtf8(relative)); }
    QString root() const { return m_dir.path(); }

    FileAccessPolicy policy() const
    {
        FileAccessPolicy p;
        p.allowRead(path("allowed"));
        p.allowWrite(path("writable"));
        p.setTempFolder(path("temp"));
        return p;
    }

    void write(const char *relative, const QByteArray &content) const
    {
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    QByteArray contentOf(const char *relative) const
    {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private:
    QTemporaryDir m_dir;
};

}   // namespace pgx::test
