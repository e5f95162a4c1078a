/*
 * Checks how request parameters become bodies, queries and headers, and how dates, status codes
 * and response headers are converted. Most encoding tests take a small POST request, run it
 * through one encoder with chosen parameters and look at the request that comes back. The encoders
 * report failure through their result, so a test looks at `ok()` where a refusal is possible. No
 * request is sent; only the file part test touches the disk, in a temporary folder.
 */
#include <quenmarkapi/APIHelper.h>
#include <quenmarkapi/FormDataEncoding.h>
#include <quenmarkapi/FormURLEncoding.h>
#include <quenmarkapi/HTTPURLResponse.h>
#include <quenmarkapi/JSONDataEncoding.h>
#include <quenmarkapi/OpenISO8601DateFormatter.h>
#include <quenmarkapi/Response.h>
#include <quenmarkapi/URLEncoding.h>

#include "common/TemporaryFolder.h"

#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace quenmarkapi {
namespace {

URLRequest postTo(const char* url) {
    URLRequest request;
    request.url = QUrl(QString::fromLatin1(url));
    request.httpMethod = QStringLiteral("POST");
    return request;
}

// Unusable parameters are not an error: encoding succeeds and adds neither a body nor a
// Content-Type. The last case matters because a QVariant holding text could be converted to bytes;
// the encoder must look at the stored type instead.
TEST(JSONDataEncoding, LeavesTheRequestAloneWithoutUsableBytes) {
    struct Case {
        const char* name;
        std::optional<Parameters> parameters;
    };
    const Case cases[] = {
        {"absent", std::nullopt},
        {"empty map", Parameters()},
        {"no jsonData", Parameters{{"other", QByteArray("x")}}},
        {"empty bytes", Parameters{{"jsonData", QByteArray()}}},
        {"text instead of bytes", Parameters{{"jsonData", QStringLiteral("{}")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto encoded = JSONDataEncoding().encode(postTo("https://h/api"), c.parameters);
        ASSERT_TRUE(encoded.ok());
        EXPECT_FALSE(encoded.value().httpBody);
        EXPECT_TRUE(encoded.value().headerFields.empty());
    }
}

TEST(JSONDataEncoding, SetsBodyAndKeepsAnyContentType) {
    auto parameters = JSONDataEncoding::encodingParameters(QByteArray("{}"));
    ASSERT_TRUE(parameters);
    auto plain = postTo("https://h/api");
    // Lower case on purpose: the lookup below uses "Content-Type", so header names must match
    // without regard to case. The size of 1 then proves that no second field was added beside this
    // one.
    plain.setValue(QStringLiteral("content-type"), QStringLiteral("text/plain"));
    auto kept = JSONDataEncoding().encode(plain, parameters);
    ASSERT_TRUE(kept.ok());
    EXPECT_EQ(kept.value().httpBody, QByteArray("{}"));
    EXPECT_EQ(kept.value().value(QStringLiteral("Content-Type")), QStringLiteral("text/plain"));
    EXPECT_EQ(kept.value().headerFields.size(), 1u);

    auto set = JSONDataEncoding().encode(postTo("https://h/api"), parameters);
    EXPECT_EQ(set.value().value(QStringLiteral("Content-Type")),
              QStringLiteral("application/json"));
    // Missing and empty bytes both give no parameters at all, rather than a map holding an empty
    // value.
    EXPECT_FALSE(JSONDataEncoding::encodingParameters(QByteArray()));
    EXPECT_FALSE(JSONDataEncoding::encodingParameters(std::nullopt));
}

TEST(APIHelper, DictionaryOperations) {
    // Nulls are dropped at both levels: the one inside the list disappears before joining, giving
    // "1,3", and "gone" loses its whole entry.
    Parameters headers{{"list", QVariantList{1, QVariant(), 3}}, {"gone", QVariant()}, {"n", 7}};
    const Headers texts = APIHelper::rejectNilHeaders(headers);
    EXPECT_EQ(texts, (Headers{{"list", "1,3"}, {"n", "7"}}));

    // When nothing is left after dropping nulls the result is absent, not an empty list, so
    // callers can tell that there is no query to set.
    EXPECT_FALSE(APIHelper::mapValuesToQueryItems(Parameters{{"k", QVariant()}}));
    auto items = APIHelper::mapValuesToQueryItems(
        Parameters{{"a", QVariantList{"x", QVariant(), "y"}}, {"b", 2}});
    ASSERT_TRUE(items);
    // A list becomes one item per non-null element under the same name, in list order, unlike
    // headers, where the elements are joined with commas.
    EXPECT_EQ(*items, (QList<QueryItem>{{"a", "x"}, {"a", "y"}, {"b", "2"}}));

    EXPECT_FALSE(APIHelper::rejectNil(Parameters{{"k", QVariant()}}));
    EXPECT_EQ(APIHelper::rejectNil(Parameters{{"k", QVariant()}, {"v", 1}})->size(), 1);
    EXPECT_EQ(APIHelper::convertBoolToString(Parameters{{"b", true}})->value("b"),
              QStringLiteral("true"));
    EXPECT_FALSE(APIHelper::convertBoolToString(std::nullopt));
    EXPECT_EQ(APIHelper::mapValueToPathItem(QVariantList{1, 2}), QStringLiteral("1,2"));
    // Only collections are joined into text; a single value passes through with its type
    // unchanged.
    EXPECT_EQ(APIHelper::mapValueToPathItem(5), 5);
}

TEST(StatusCode, SuccessIsTwoHundredToTwoNinetyNine) {
    const std::pair<int, bool> cases[] = {{199, false}, {200, true}, {299, true}, {300, false}};
    for (const auto& [code, success] : cases)
        EXPECT_EQ(isStatusCodeSuccessful(code), success) << code;
}

// Absent and empty parameters leave the existing query "old=1" in place, while non-empty ones
// replace it rather than add to it.
TEST(URLEncoding, ReplacesTheQueryOnlyForParameters) {
    URLRequest request;
    request.url = QUrl(QStringLiteral("https://h/api?old=1"));
    EXPECT_EQ(URLEncoding().encode(request, std::nullopt).value().url, request.url);
    EXPECT_EQ(URLEncoding().encode(request, Parameters()).value().url, request.url);
    auto encoded = URLEncoding().encode(request, Parameters{{"q", "a b&c"}});
    EXPECT_EQ(encoded.value().url->query(QUrl::FullyEncoded), QStringLiteral("q=a%20b%26c"));
    // The map is not empty, so the old query is still replaced; its only value is null, so no item
    // remains and the URL ends up with no query at all.
    EXPECT_EQ(URLEncoding().encode(request, Parameters{{"q", QVariant()}}).value().url->hasQuery(),
              false);
    URLRequest noURL;
    auto failed = URLEncoding().encode(noURL, Parameters{{"q", 1}});
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(std::get<DownloadException>(failed.error()), DownloadException::requestMissingURL);
}

TEST(FormDataEncoding, ValuePartBodyIsExact) {
    auto encoded =
        FormDataEncoding(nullptr).encode(postTo("https://h/api"), Parameters{{"a", "x"}});
    ASSERT_TRUE(encoded.ok());
    const QString contentType = *encoded.value().value(QStringLiteral("Content-Type"));
    ASSERT_TRUE(contentType.startsWith(QStringLiteral("multipart/form-data; boundary=Boundary-")));
    // The boundary is read back from the header, so the body can be compared byte for byte
    // whatever its value. The sizes are 9 for "Boundary-" and 36 for the rest, which must hold no
    // lower-case letters.
    const QByteArray boundary = contentType.mid(contentType.indexOf('=') + 1).toUtf8();
    EXPECT_EQ(boundary.size(), 9 + 36);
    EXPECT_EQ(boundary.mid(9), boundary.mid(9).toUpper());
    // A blank line separates the part's headers from its value, and the closing boundary differs
    // from the opening one by two extra hyphens at its end.
    const QByteArray expected = "--" + boundary +
                                "\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nx\r\n--" +
                                boundary + "--\r\n";
    EXPECT_EQ(*encoded.value().httpBody, expected);

    auto untouched = FormDataEncoding(nullptr).encode(postTo("https://h/api"), Parameters());
    EXPECT_FALSE(untouched.value().value(QStringLiteral("Content-Type")));
    auto number = FormDataEncoding(nullptr).encode(postTo("https://h/api"), Parameters{{"n", 42}});
    EXPECT_TRUE(number.value().httpBody->contains("\r\n\r\n42\r\n"));
    // A nested map has no form as a single part, so the whole encoding fails instead of leaving
    // the field out.
    auto refused = FormDataEncoding(nullptr).encode(postTo("https://h/api"),
                                                    Parameters{{"m", QVariantMap{{"x", 1}}}});
    EXPECT_FALSE(refused.ok());
}

TEST(FormDataEncoding, FilePartTakesItsTypeFromTheCallbackOrTheExtension) {
    pelidor::testing::TemporaryFolder folder;
    const QString unknown = QString::fromStdString(folder.path().string() + "/data.qzx");
    const QString text = QString::fromStdString(folder.path().string() + "/notes.txt");
    // Both files get the same content, so a difference in type can only come from the name. Each
    // QFile closes at the end of its pass, which puts the bytes on disk before the encoder reads
    // them.
    for (const QString& path : {unknown, text}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("bytes");
    }
    // Unwraps the result and the body without checks, so it may only be used where encoding is
    // expected to succeed; the missing file below is therefore encoded directly.
    auto body = [](const FormDataEncoding& encoding, const QString& path) {
        return *encoding
                    .encode(postTo("https://h/api"), Parameters{{"f", QUrl::fromLocalFile(path)}})
                    .value()
                    .httpBody;
    };
    EXPECT_TRUE(
        body(FormDataEncoding(nullptr), unknown)
            .contains(
                "filename=\"data.qzx\"\r\nContent-Type: application/octet-stream\r\n\r\nbytes"));
    EXPECT_TRUE(body(FormDataEncoding(nullptr), text).contains("Content-Type: text/plain\r\n"));
    // The callback wins even for a .txt file, whose extension would have given text/plain.
    FormDataEncoding custom([](const QUrl&) { return QStringLiteral("x/custom"); });
    EXPECT_TRUE(body(custom, text).contains("Content-Type: x/custom\r\n"));
    auto missing = FormDataEncoding(nullptr).encode(
        postTo("https://h/api"), Parameters{{"f", QUrl::fromLocalFile(text + ".gone")}});
    EXPECT_FALSE(missing.ok());
}

TEST(FormURLEncoding, KeepsContentTypeAndEscapesValues) {
    auto typed = postTo("https://h/api");
    typed.setValue(QStringLiteral("Content-Type"), QStringLiteral("text/x"));
    // Separators inside a value must be escaped, or "1&b=2" would be read back as two fields.
    auto encoded = FormURLEncoding().encode(typed, Parameters{{"a", "1&b=2"}, {"c", "d e"}});
    EXPECT_EQ(encoded.value().value(QStringLiteral("Content-Type")), QStringLiteral("text/x"));
    EXPECT_EQ(*encoded.value().httpBody, QByteArray("a=1%26b%3D2&c=d%20e"));
    // Empty parameters give no body but still set the form Content-Type, unlike the multipart
    // encoder, which then leaves the header unset.
    auto empty = FormURLEncoding().encode(postTo("https://h/api"), Parameters());
    EXPECT_FALSE(empty.value().httpBody);
    EXPECT_EQ(empty.value().value(QStringLiteral("Content-Type")),
              QStringLiteral("application/x-www-form-urlencoded"));
}

// Accepts a full date and time with a zone, with either three fraction digits or none. The refused
// texts lack a time, lack a zone, name a day that does not exist, are no date, or have two
// fraction digits.
TEST(OpenISO8601DateFormatter, ParsesTheTwoFormsOnly) {
    const OpenISO8601DateFormatter formatter;
    const QDateTime expected(QDate(2021, 3, 4), QTime(5, 6, 7, 890), QTimeZone::utc());
    EXPECT_EQ(formatter.date(QStringLiteral("2021-03-04T05:06:07.890Z")), expected);
    // Two hours ahead of UTC, so 05:06:07 is the instant 03:06:07 UTC.
    EXPECT_EQ(formatter.date(QStringLiteral("2021-03-04T05:06:07+02:00")),
              QDateTime(QDate(2021, 3, 4), QTime(3, 6, 7), QTimeZone::utc()));
    for (const char* bad : {"2021-03-04", "2021-03-04T05:06:07", "2021-02-30T05:06:07Z", "x",
                            "2021-03-04T05:06:07.89Z"})
        EXPECT_FALSE(formatter.date(QString::fromLatin1(bad))) << bad;
    EXPECT_EQ(formatter.string(expected), QStringLiteral("2021-03-04T05:06:07.890Z"));
    // Output is converted to UTC and has three fraction digits even when they are zero: an offset
    // of 3600 seconds turns 05:06:07 into 04:06:07.000Z.
    EXPECT_EQ(formatter.string(QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7), QTimeZone(3600))),
              QStringLiteral("2021-03-04T04:06:07.000Z"));
}

TEST(Response, KeepsTextHeaderFieldsOnly) {
    HTTPURLResponse http;
    http.statusCode = 201;
    // The two bytes are not valid UTF-8, so this field cannot become text and is left out, while
    // its neighbour is kept.
    http.headerFields = {{"Server", "test"}, {"Binary", QByteArray("\xff\xfe", 2)}};
    const Response response = Response::make(http, std::nullopt);
    EXPECT_EQ(response.statusCode, 201);
    EXPECT_EQ(response.header, (std::map<QString, QString>{{"Server", "test"}}));
}

} // namespace
} // namespace quenmarkapi
