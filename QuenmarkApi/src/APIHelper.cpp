/*
 * Reshapes parameter maps into the forms a request needs: header texts, path items and query
 * items. An invalid QVariant stands for an absent value and is dropped by the functions that
 * filter, while lists are either joined with commas or spread over repeated items. The functions
 * work on copies and share no state.
 */
#include <quenmarkapi/APIHelper.h>

#include <QStringList>

namespace quenmarkapi {

namespace {

// An empty string is a valid QVariant, so it counts as present.
bool isNothing(const QVariant& value) {
    return !value.isValid();
}

// Matches QVariantList alone; a QStringList has another type id and is treated as a single value.
bool isList(const QVariant& value) {
    return value.typeId() == QMetaType::QVariantList;
}

// A list of 1, an absent value and "a" gives "1,a"; a list with nothing present gives an empty
// string.
QString joinPresent(const QVariantList& list) {
    QStringList texts;
    for (const QVariant& element : list)
        if (!isNothing(element))
            texts.append(element.toString());
    return texts.join(QLatin1Char(','));
}

} // namespace

std::optional<Parameters> APIHelper::rejectNil(const Parameters& source) {
    Parameters result;
    for (auto it = source.begin(); it != source.end(); ++it)
        if (!isNothing(it.value()))
            result.insert(it.key(), it.value());
    // Nothing left is reported as none, not as an empty map.
    if (result.isEmpty())
        return std::nullopt;
    return result;
}

Headers APIHelper::rejectNilHeaders(const Parameters& source) {
    Headers result;
    for (auto it = source.begin(); it != source.end(); ++it) {
        if (isNothing(it.value()))
            continue;
        result[it.key()] =
            isList(it.value()) ? joinPresent(it.value().toList()) : it.value().toString();
    }
    return result;
}

std::optional<Parameters> APIHelper::convertBoolToString(const std::optional<Parameters>& source) {
    if (!source)
        return std::nullopt;
    Parameters result = *source;
    // Looks at top-level values only; a bool inside a list keeps its type.
    for (auto it = result.begin(); it != result.end(); ++it)
        if (it.value().typeId() == QMetaType::Bool)
            it.value() = it.value().toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return result;
}

QVariant APIHelper::mapValueToPathItem(const QVariant& source) {
    if (isList(source))
        return joinPresent(source.toList());
    return source;
}

std::optional<QList<QueryItem>> APIHelper::mapValuesToQueryItems(const Parameters& source) {
    QList<QueryItem> items;
    for (auto it = source.begin(); it != source.end(); ++it) {
        if (isNothing(it.value()))
            continue;
        if (isList(it.value())) {
            // A list repeats its key: "id" with 1 and 2 gives the items id=1 and id=2.
            for (const QVariant& element : it.value().toList())
                if (!isNothing(element))
                    items.append({it.key(), element.toString()});
        } else {
            items.append({it.key(), it.value().toString()});
        }
    }
    if (items.isEmpty())
        return std::nullopt;
    return items;
}

} // namespace quenmarkapi
