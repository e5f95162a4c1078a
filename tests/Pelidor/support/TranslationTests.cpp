/*
 * Compares the built-in translation tables with the translation source. sourceTexts reads that XML
 * into a map of key to English text, and tr must return the same text for each key once
 * installTranslations has run on an application. Without a translation, or after the application
 * is destroyed, tr gives back the key.
 */
#include "support/Localization.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <map>
#include <string>

namespace pelidor {
namespace {

// Key to English text, as the translation source lists them.
std::map<std::string, QString> sourceTexts() {
    QFile file(QStringLiteral(PELIDOR_SOURCE_DIR "/Pelidor/translations/pelidor_en.ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::map<std::string, QString> texts;
    std::string key;
    // atEnd is also true after a parse error, so malformed XML ends the loop and is reported by
    // hasError below.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The id sits on the outer element and is read first; key holds it until the translation
        // element inside arrives.
        if (xml.name() == QStringLiteral("message"))
            key = xml.attributes().value(QStringLiteral("id")).toString().toStdString();
        else if (xml.name() == QStringLiteral("translation"))
            texts[key] = xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

// The tables are process-wide; each test here installs them for its own lifetime only.
class TranslationTest : public ::testing::Test {
protected:
    // Members are built in this order: QCoreApplication keeps a reference to argc, so argc and
    // argv must exist before it and outlive it.
    int argc = 1;
    char name[8] = "tests";
    char* argv[1] = {name};
    QCoreApplication application{argc, argv};
};

TEST_F(TranslationTest, EveryKeyOfTheSourceIsTranslatedFromTheBuiltInTables) {
    ASSERT_TRUE(installTranslations(application));
    const auto texts = sourceTexts();
    // Keeps the loop below from passing on an empty or badly read map.
    ASSERT_GT(texts.size(), 100u);
    for (const auto& [key, text] : texts) {
        SCOPED_TRACE(key);
        EXPECT_EQ(QString::fromStdString(tr(key.c_str())), text);
        // Arguments are %1...%n only, filled by QString::arg.
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("%[^1-9]|%$"))));
    }
}

TEST_F(TranslationTest, TranslatedFormatsTakeTheirArguments) {
    ASSERT_TRUE(installTranslations(application));
    EXPECT_EQ(tr("analysis_error_failed title", 1), "Analysis failed with 1 error");
    EXPECT_EQ(tr("analysis_error_finished_title", 3), "Analysis finished with 3 errors");
    EXPECT_EQ(tr("history_tab_cell_framework_entity_renamed_text", "A", "UIKit", "B"),
              "A in UIKit to B");
    EXPECT_EQ(tr("no_such_key"), "no_such_key");
}

TEST(TranslationLifetime, TextsAreKeysAgainOnceTheApplicationIsGone) {
    {
        int argc = 1;
        char name[] = "tests";
        char* argv[] = {name};
        QCoreApplication application(argc, argv);
        ASSERT_TRUE(installTranslations(application));
    }
    EXPECT_EQ(tr("analysis_error_line"), "analysis_error_line");
}

} // namespace
} // namespace pelidor
