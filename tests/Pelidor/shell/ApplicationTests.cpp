#include "shell/PelidorApplication.h"

#include "shell/PelidorDocumentController.h"
#include "shell/ProjectChooserDialog.h"
#include "support/BuildInfo.h"
#include "support/Localization.h"

#include "Pelidor/shell/ShellTestSupport.h"
#include "common/TemporaryFolder.h"

#include <QApplication>
#include <QSettings>

#include <gtest/gtest.h>

namespace pelidor {
namespace {

QApplication& application() {
    return *qobject_cast<QApplication*>(QCoreApplication::instance());
}

TEST(PelidorApplication, ABadCommandLineEndsAtOnceWithTwo) {
    testing::TemporaryFolder folder;
    const QString settings = QString::fromStdString((folder.path() / "p.conf").string());
    PelidorApplication pelidor(application(), {settings});
    EXPECT_EQ(pelidor.start(command::Invalid{QStringLiteral("unexpected argument")}), 2);
}

TEST(PelidorApplication, StartsOverItsSettingsFileAndOffersTheChooser) {
    const testing::PlatformNotices notices;
    testing::TemporaryFolder folder;
    const QString settings = QString::fromStdString((folder.path() / "p.conf").string());
    PelidorApplication pelidor(application(), {settings});
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Pelidor"));
    EXPECT_EQ(QCoreApplication::applicationVersion(), BuildInfo::version());
    EXPECT_EQ(pelidor.start(command::None{}), std::nullopt);
    EXPECT_EQ(trText("menu_file"), QStringLiteral("File")) << "the texts came first";
    EXPECT_EQ(pelidor.settings().fileName(), settings);
    EXPECT_NE(pelidor.documentController().openProjectPanel(), nullptr);
    EXPECT_TRUE(pelidor.documentController().windows().empty());
}

TEST(PelidorApplication, ItsSettingsFileIsNamedByOrganisationAndApplication) {
    const testing::PlatformNotices notices;
    testing::TemporaryFolder folder;
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(folder.path().string()));
    {
        PelidorApplication pelidor(application());
        EXPECT_EQ(pelidor.start(command::None{}), std::nullopt);
        EXPECT_EQ(pelidor.settings().fileName(),
                  QString::fromStdString((folder.path() / "Pelidor" / "Pelidor.conf").string()));
    }
    wasSet ? qputenv("XDG_CONFIG_HOME", before) : qunsetenv("XDG_CONFIG_HOME");
}

} // namespace
} // namespace pelidor
