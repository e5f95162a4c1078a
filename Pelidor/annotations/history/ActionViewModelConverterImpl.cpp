/*
 * Turns one history entry into a card of localised texts, colours and opacity. `convert` visits
 * the entry's payload to choose title and description, then adds the badge and colours looked up
 * by the entry's type, and finally the date. The date format is worked out once, in the
 * constructor: the locale's short formats have their letter runs widened, seconds and a day period
 * are added where they lack them, and date and time are joined as the locale joins them. After
 * that the converter only reads its members.
 */
#include "annotations/history/ActionViewModelConverterImpl.h"

#include "support/HistoryColors.h"
#include "support/Localization.h"
#include "support/NumberFormatting.h"

#include <QDateTime>

#include <cmath>
#include <cstdint>
#include <utility>

namespace pelidor {

namespace {

// What the visitor in `convert` returns for each payload. The description stays empty for actions
// that the title tells in full.
struct Texts {
    std::string title;
    std::string description;
};

// Keeps order and duplicates, so the list in a description follows the payload.
std::vector<std::string> names(const std::vector<NodeIdentifier>& ids) {
    std::vector<std::string> result;
    result.reserve(ids.size());
    for (const NodeIdentifier& id : ids)
        result.push_back(id.name());
    return result;
}

std::int64_t count(std::size_t size) {
    return static_cast<std::int64_t>(size);
}

/// Rewrites each run of `letter` outside quotes to `replacement`; runs longer than `maxRun`
/// (month and day names) stay.
QString rewriteRuns(const QString& format, QChar letter, int maxRun, const QString& replacement) {
    // Reads the format run by run. With letter d, limit 2 and replacement "dd", "d MMM yy" becomes
    // "dd MMM yy"; with letter M and limit 2, the run MMM is longer than the limit and is copied
    // as it is.
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        // Quotes are copied and only flip the state. A doubled quote flips it twice and so leaves
        // it unchanged.
        if (c == u'\'') {
            quoted = !quoted;
            result += c;
            ++i;
            continue;
        }
        // The whole run is measured before deciding; going letter by letter would turn MMM into
        // several replacements.
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        if (!quoted && c == letter && run <= maxRun)
            result += replacement;
        else
            result += format.mid(i, run);
        i += run;
    }
    return result;
}

// Tells whether any of `letters` acts as a format letter. One inside quotes is literal text and
// does not count.
bool hasUnquoted(const QString& format, const QString& letters) {
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted && letters.contains(c))
            return true;
    }
    return false;
}

QString timeFormat(const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // The 24-hour letter is turned into hh first. The second pass then widens a single h and
    // leaves the hh from the first as it is.
    format = rewriteRuns(format, u'H', 2, QStringLiteral("hh"));
    format = rewriteRuns(format, u'h', 2, QStringLiteral("hh"));
    if (hasUnquoted(format, QStringLiteral("s"))) {
        format = rewriteRuns(format, u's', 2, QStringLiteral("ss"));
    } else {
        // Seconds follow the minutes, with the separator between hours and minutes.
        const qsizetype hours = format.indexOf(QStringLiteral("hh"));
        // An index of -1 means the format has no such pair, which the conditions below allow for.
        const qsizetype minutes = format.indexOf(QStringLiteral("mm"));
        QString separator = QStringLiteral(":");
        // The separator is whatever stands between the two pairs. For "hh.mm" the hours are at 0
        // and the minutes at 3, so one character from position 2 is taken, ".", and the result is
        // "hh.mm.ss". With nothing in between, the colon stays.
        if (hours >= 0 && minutes > hours + 2)
            separator = format.mid(hours + 2, minutes - hours - 2);
        // Inserting right behind the minutes keeps a trailing day period last: "hh:mm Ap" becomes
        // "hh:mm:ss Ap".
        if (minutes >= 0)
            format.insert(minutes + 2, separator + QStringLiteral("ss"));
        else
            format += separator + QStringLiteral("ss");
    }
    // `QDateTime` formats read hh on the 12-hour clock only when a day period is present, so a
    // format taken from a 24-hour locale needs one added to tell morning from evening.
    if (!hasUnquoted(format, QStringLiteral("aA")) && !locale.amText().isEmpty())
        format += QStringLiteral(" Ap");
    return format;
}

} // namespace

// `m_dateFormat` is computed from the member, because the parameter has been moved from by then.
// This relies on `m_locale` being declared before it.
ActionViewModelConverterImpl::ActionViewModelConverterImpl(QLocale locale, QTimeZone timeZone)
    : m_locale(std::move(locale))
    , m_timeZone(std::move(timeZone))
    , m_dateFormat(dateFormat(m_locale)) {}

QString ActionViewModelConverterImpl::dateFormat(const QLocale& locale) {
    // For the short formats "M/d/yy" and "h:mm Ap", combined as "M/d/yy, h:mm Ap", the date
    // becomes "MM/dd/yyyy", the joint is ", " and the result is "MM/dd/yyyy, hh:mm:ss Ap".
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    const QString shortTime = locale.timeFormat(QLocale::ShortFormat);
    QString date = rewriteRuns(shortDate, u'd', 2, QStringLiteral("dd"));
    date = rewriteRuns(date, u'M', 2, QStringLiteral("MM"));
    date = rewriteRuns(date, u'y', 4, QStringLiteral("yyyy"));
    // The locale's joint of date and time, when its combined format is built from the two.
    const QString combined = locale.dateTimeFormat(QLocale::ShortFormat);
    // A single blank serves when the combined format is not simply date, joint and time. The size
    // check rules out an overlap of the two, which would make the joint's length negative.
    QString joint = QStringLiteral(" ");
    if (combined.startsWith(shortDate) && combined.endsWith(shortTime) &&
        combined.size() >= shortDate.size() + shortTime.size())
        joint =
            combined.mid(shortDate.size(), combined.size() - shortDate.size() - shortTime.size());
    return date + joint + timeFormat(locale);
}

std::string ActionViewModelConverterImpl::nameList(const std::vector<std::string>& names) {
    if (names.empty())
        return {};
    if (names.size() == 1)
        return names.front();
    std::string list;
    // Stops before the last name, which follows the conjunction. For a, b and c it builds "a, b",
    // and the return adds the conjunction and c. At least two names are left here, so the list is
    // never empty.
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        if (i > 0)
            list += ", ";
        list += names[i];
    }
    return list + " " + tr("history_tab_cell_conjunction") + " " + names.back();
}

ActionViewModel ActionViewModelConverterImpl::convert(const ActionModel& action) const {
    const auto number = [&](double value) { return formatNumber(value, m_locale); };
    // The branches are chosen at compile time for each payload type, so each one may use fields
    // that only its own type has.
    const Texts texts = std::visit(
        [&](const auto& payload) -> Texts {
            using T = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<T, ActionType::Moved>) {
                const std::string x = number(payload.byOffset.x());
                const std::string y = number(payload.byOffset.y());
                if (payload.nodeIDs.size() == 1)
                    return {tr("history_tab_cell_moved_single_title", payload.nodeIDs[0].name()),
                            tr("history_tab_cell_moved_single_text", x, y)};
                // Also taken for an empty list, giving a count of 0 and an empty name list.
                return {tr("history_tab_cell_moved_multiple_title", count(payload.nodeIDs.size())),
                        tr("history_tab_cell_moved_multiple_text", nameList(names(payload.nodeIDs)),
                           x, y)};
            } else if constexpr (std::is_same_v<T, ActionType::Opened>) {
                return {tr("history_tab_cell_opened_title", payload.nodeID.name()), {}};
            } else if constexpr (std::is_same_v<T, ActionType::Closed>) {
                return {tr("history_tab_cell_closed_title", payload.nodeID.name()), {}};
            } else if constexpr (std::is_same_v<T, ActionType::Selected>) {
                if (payload.elements.size() == 1)
                    return {
                        tr("history_tab_cell_selected_single_title", payload.elements[0].name()),
                        {}};
                // Stays empty when nothing is selected, so the card then shows only the title with
                // a count of 0.
                std::string description;
                if (payload.elements.size() >= 2)
                    description = tr("history_tab_cell_selected_multiple_text",
                                     nameList(names(payload.elements)));
                return {
                    tr("history_tab_cell_selected_multiple_title", count(payload.elements.size())),
                    std::move(description)};
            } else if constexpr (std::is_same_v<T, ActionType::TagAdded>) {
                return {tr("history_tab_cell_tag_added_title", payload.tagName), {}};
            } else if constexpr (std::is_same_v<T, ActionType::TagDeleted>) {
                return {tr("history_tab_cell_tag_deleted_title", payload.tagName), {}};
            } else if constexpr (std::is_same_v<T, ActionType::TagRenamed>) {
                return {tr("history_tab_cell_tag_renamed_title"),
                        tr("history_tab_cell_tag_renamed_text", payload.from, payload.to)};
            } else if constexpr (std::is_same_v<T, ActionType::TagShown>) {
                // Only a count of exactly 1 takes the singular text, so 0 is written with the
                // plural one. Hidden tags follow the same rule.
                return {tr("history_tab_cell_tag_shown_title", payload.tagName),
                        payload.numberOfShownElements == 1
                            ? tr("history_tab_cell_tag_shown_text_single")
                            : tr("history_tab_cell_tag_shown_text_multiple",
                                 payload.numberOfShownElements)};
            } else if constexpr (std::is_same_v<T, ActionType::TagHidden>) {
                return {tr("history_tab_cell_tag_hidden_title", payload.tagName),
                        payload.numberOfHiddenElements == 1
                            ? tr("history_tab_cell_tag_hidden_text_single")
                            : tr("history_tab_cell_tag_hidden_text_multiple",
                                 payload.numberOfHiddenElements)};
            } else if constexpr (std::is_same_v<T, ActionType::TaggedElementsAdded>) {
                // Here the plural starts above 1, so 0 takes the singular key, unlike the counts
                // of shown and hidden elements. The deletion below does the same.
                const std::int64_t n = count(payload.elements.size());
                return {n > 1 ? tr("history_tab_cell_tagged_element_added_title_multiple", n)
                              : tr("history_tab_cell_tagged_element_added_title_single", n),
                        tr("history_tab_cell_tagged_element_added_text", payload.tagName,
                           nameList(payload.elements))};
            } else if constexpr (std::is_same_v<T, ActionType::TaggedElementsDeleted>) {
                const std::int64_t n = count(payload.elements.size());
                return {n > 1 ? tr("history_tab_cell_tagged_element_deleted_title_multiple", n)
                              : tr("history_tab_cell_tagged_element_deleted_title_single", n),
                        tr("history_tab_cell_tagged_element_deleted_text", payload.tagName,
                           nameList(payload.elements))};
            } else if constexpr (std::is_same_v<T, ActionType::TaggedElementRenamed>) {
                return {tr("history_tab_cell_tagged_element_renamed_title"),
                        tr("history_tab_cell_tagged_element_renamed_text", payload.from,
                           payload.tagName, payload.to)};
            } else if constexpr (std::is_same_v<T, ActionType::FrameworkAdded>) {
                return {tr("history_tab_cell_framework_added_title", payload.frameworkName), {}};
            } else if constexpr (std::is_same_v<T, ActionType::FrameworkRemoved>) {
                return {tr("history_tab_cell_framework_deleted_title", payload.frameworkName), {}};
            } else if constexpr (std::is_same_v<T, ActionType::FrameworkRenamed>) {
                return {tr("history_tab_cell_framework_renamed_title"),
                        tr("history_tab_cell_framework_renamed_text", payload.from, payload.to)};
            } else if constexpr (std::is_same_v<T, ActionType::FrameworkEntityAdded>) {
                return {tr("history_tab_cell_framework_entity_added_title"),
                        tr("history_tab_cell_framework_entity_added_text", payload.entityName,
                           payload.to)};
            } else if constexpr (std::is_same_v<T, ActionType::FrameworkEntityRemoved>) {
                return {tr("history_tab_cell_framework_entity_removed_title"),
                        tr("history_tab_cell_framework_entity_removed_text", payload.entityName,
                           payload.frameworkName)};
            } else {
                // A payload type added to the variant without a branch of its own stops the build
                // here instead of being shown as a renamed entity.
                static_assert(std::is_same_v<T, ActionType::FrameworkEntityRenamed>);
                return {tr("history_tab_cell_framework_entity_renamed_title"),
                        tr("history_tab_cell_framework_entity_renamed_text", payload.from,
                           payload.frameworkName, payload.to)};
            }
        },
        action.type.value);

    const HistoryEntryColors& kind = historyEntryColorsOfType(action.type.rawValue());
    const bool struck = action.isUndone;
    // A stored date far outside QDateTime's range gives an empty text, not an overflow.
    const double milliseconds = action.date.unixTime() * 1000.0;
    // The finite check catches NaN and infinity, and the bound keeps `llround` well inside 64
    // bits. Rounding goes to the nearest millisecond: 2.0007 seconds become 2001. The empty
    // `QDateTime` is invalid and formats to an empty string.
    const QDateTime date = std::isfinite(milliseconds) && std::fabs(milliseconds) < 1e17
                               ? QDateTime::fromMSecsSinceEpoch(
                                     static_cast<qint64>(std::llround(milliseconds)), m_timeZone)
                               : QDateTime();
    ActionViewModel viewModel;
    // The condition joins both flags before choosing. A stored entry that is not undone is
    // therefore dimmed but not struck through.
    viewModel.alphaValue = action.isUndone || action.wasPersisted ? 0.6 : 1.0;
    viewModel.typeString = tr(kind.labelKey);
    viewModel.typeTextColor = kind.textColor();
    viewModel.typeBackgroundColor = kind.backgroundColor();
    viewModel.title = {texts.title, struck};
    viewModel.description = {texts.description, struck};
    viewModel.dateString = {m_locale.toString(date, m_dateFormat).toStdString(), struck};
    return viewModel;
}

} // namespace pelidor
