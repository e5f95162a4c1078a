#pragma once

#include "shell/AppFactory.h"
#include "shell/ViewController.h"
#include "support/Localization.h"
#include "views/sheets/EmailService.h"
#include "workflow/analysis/InMemoryCrashLocationStore.h"

#include "common/QtMessageRecorder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <filesystem>
#include <string>
#include <vector>

namespace pelidor::testing {

class NoMail final : public EmailService {
public:
    bool sendFeedbackEmail(const QString&) override { return true; }
};

/// Records while windows are shown: the offscreen platform says which window requests it
/// cannot carry out (raising, size hints), and nothing else may be said.
class PlatformNotices {
public:
    ~PlatformNotices() {
        for (const std::string& text : m_recorder.texts())
            EXPECT_EQ(text.rfind("This plugin does not support", 0), 0u) << text;
    }

private:
    QtMessageRecorder m_recorder;
};

/// The warnings a window or the document controller showed, "title: text".
struct Warnings {
    std::vector<QString> shown;
    auto recorder() {
        return [this](QWidget*, const QString& title, const QString& text) {
            shown.push_back(title + QStringLiteral(": ") + text);
        };
    }
};

/// The application's texts, installed once for the suite, so that messages show their
/// arguments.
inline void useTranslations() {
    static const bool installed = installTranslations(*QCoreApplication::instance());
    EXPECT_TRUE(installed);
}

/// What the windows of a test share: the sheets, no mail, the warnings and the export file.
struct WindowServices {
    WindowServices() { useTranslations(); }
    ViewController::Environment environment(MainQueue& mainQueue) {
        ViewController::Environment made;
        made.sheets = &sheets;
        made.emailService = &mail;
        made.mainQueue = &mainQueue;
        made.chooseExportFile = [this](QWidget*, const QString& proposed) {
            proposedExportNames.push_back(proposed);
            return exportFile;
        };
        made.warn = warnings.recorder();
        // The run fixtures' project files are their folders' names with an extension.
        made.fileExists = [](const std::string& path) {
            return std::filesystem::exists(path) ||
                   std::filesystem::is_directory(std::filesystem::path(path).replace_extension());
        };
        made.panelAnimationSeconds = 0;
        return made;
    }

    PlatformNotices notices;
    InMemoryCrashLocationStore crashes;
    AppFactory sheets{crashes};
    NoMail mail;
    Warnings warnings;
    /// What the export's save panel answers; empty: cancelled.
    QString exportFile;
    std::vector<QString> proposedExportNames;
};

} // namespace pelidor::testing
