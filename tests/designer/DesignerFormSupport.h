#pragma once

// The designer window under test: every question and file dialog answered
// by the test, settings and crash copies in a folder of the test's own.

#include "designer/DesignerTestSupport.h"

#include "designer/window/TpgxDesignerForm.h"
#include "engine/run/PrepareReport.h"
#include "objects/ReportRuntime.h"
#include "prepared/TpgxPreviewPages.h"
#include "preview/window/TpgxPreview.h"
#include "preview/window/TpgxPreviewForm.h"
#include "report/root/TpgxReport.h"
#include "support/ScriptedPrompts.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QTabBar>

#include <memory>

namespace pgx::test {

inline QByteArray saved(TpgxReport &report)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    report.saveToStream(&buffer);
    return buffer.data();
}

struct Designer
{
    bool ready = (designerApplication(), setUpReportRuntime(), true);
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    ScopedUserPrompts usePrompts{prompts};
    TpgxReport report;
    std::unique_ptr<TpgxDesignerForm> form;
    QStringList previews;

    Designer()
    {
        // Settings go to a file of the test's own, never the user's.
        report.setIniFile(dir.filePath(QStringLiteral("designer.ini")));
        // Crash copies too.
        qputenv("XDG_STATE_HOME", dir.filePath(QStringLiteral("state")).toUtf8());
        // The preview window the Preview command opens: the report runs
        // into it, and the pages it made are counted.
        prompts.onWindow = [this](QWidget &window) {
            auto *preview = qobject_cast<preview::TpgxPreviewForm *>(&window);
            ASSERT_TRUE(preview);
            preview->preview()->prepare();
            previews << QString::number(preview->preview()->pageCount());
        };
    }
    ~Designer() { qunsetenv("XDG_STATE_HOME"); }
    void open()
    {
        form = std::make_unique<TpgxDesignerForm>(report);
        form->show();
    }
    QStringList tabs() const
    {
        QStringList captions;
        for (int i = 0; i < form->pageTabs()->count(); ++i)
            captions << form->pageTabs()->tabText(i);
        return captions;
    }
    QString write(const char *name, const QByteArray &content)
    {
        QFile file(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }
    QString copyOfExample(const QString &name)
    {
        const QString target = dir.filePath(name);
        QFile::copy(QStringLiteral(PGX_SOURCE_DIR "/examples/") + name, target);
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        return target;
    }
};

}   // namespace pgx::test
