/*
 * Installs the translation table for the running application and holds the non-template half of
 * tr: the lookup by id and the conversions of arguments to QString.
 */
#include "support/Localization.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace pelidor {

bool installTranslations(QCoreApplication& application) {
    // The compiled tables live in the resources of this library.
    const QString folder = QStringLiteral(":/translations");
    auto* translator = new QTranslator(&application);
    // The English table is tried only when the first load finds nothing for the system locale.
    if (!translator->load(QLocale::system(), QStringLiteral("pelidor"), QStringLiteral("_"),
                          folder) &&
        !translator->load(QStringLiteral("pelidor_en"), folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace pelidor

namespace pelidor::localization_detail {

// qtTrId returns the id itself when it has no translation; tr compares the result with the key to
// notice this.
QString lookUp(const char* key) {
    return qtTrId(key);
}

QString argument(const QString& value) {
    return value;
}

QString argument(std::string_view value) {
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

QString argument(const char* value) {
    return QString::fromUtf8(value);
}

QString argument(double value) {
    return QString::number(value);
}

QString argument(long long value) {
    return QString::number(value);
}

QString argument(unsigned long long value) {
    return QString::number(value);
}

} // namespace pelidor::localization_detail
