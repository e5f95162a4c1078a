// Writes the about screen's two documents, Acknowledgments.pdf and PrivacyPolicy.pdf, into the
// folder given on the command line. Run at build time.

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

namespace {

// A raw string, so quotes and line breaks need no escapes; write() hands it to QTextDocument as
// HTML.
const char* acknowledgments = R"(<h1>Acknowledgments</h1>
<p>Pelidor and its analysis library Ordalis are built on the work of others. We thank the authors
of these projects, each used under its own licence:</p>
<ul>
<li><b>Qt</b> (the Qt Company and contributors): the user interface, networking and more.</li>
<li><b>tree-sitter</b> (Max Brunsfeld and contributors, MIT licence): the incremental parser.</li>
<li><b>tree-sitter-swift</b> (Alex Pinkus and contributors, MIT licence): the Swift grammar.</li>
<li><b>utf8proc</b> (Julia Computing and contributors, MIT licence): Unicode normalisation.</li>
<li><b>JSON for Modern C++</b> (Niels Lohmann, MIT licence): reading and writing JSON.</li>
<li><b>pugixml</b> (Arseny Kapoulkine, MIT licence): reading workspace files.</li>
<li><b>Boost</b> (Boost Software License): graph algorithms.</li>
<li><b>GoogleTest</b> (Google, BSD licence): the tests.</li>
</ul>
<p>The full licence texts come with the system's packages of these projects.</p>)";

// The text names settings and report fields of the program, so a change to those makes it untrue
// until it is edited here too.
const char* privacyPolicy = R"(<h1>Privacy Policy</h1>
<p>Pelidor analyses your Swift code on your own machine. Your source code, file names and the
names in your code never leave it.</p>
<h2>Usage reports</h2>
<p>Only when a usage-report host is configured (the setting <i>usage/host</i>) and reports are not
turned off (the setting <i>usage/enabled</i>, or Help &gt; Send Usage Reports), Pelidor sends one
report for each document window after its first completed analysis. A report holds the
application's version, the hardware address of the machine's primary network interface, the
hardware model, the kernel release and the memory size, and for each phase of the analysis its
duration and counts (files, modules, groups, entities, nodes, edges, frameworks, how often each
hierarchy depth occurs). It is sent over HTTPS to that host only, whose certificate must match
the one configured.</p>
<h2>Crash information</h2>
<p>While a file is analysed, Pelidor notes its name and line in a file of its own on your machine,
so that after a crash it can tell you where it happened. Nothing of it is sent unless you choose to
write us an e-mail.</p>
<h2>E-mail</h2>
<p>Feedback e-mails are written in your own mail application; nothing is sent without you.</p>)";

// Lays out `html` and paints it into a PDF at `path`. False means that painting could not begin,
// for example on an unwritable path, or could not be ended properly.
bool write(const QString& path, const char* html) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // Page size and resolution are set before width() and height() are read below, since both
    // depend on them: at 144 dots per inch, 210 mm are about 1190 units before margins.
    writer.setResolution(144);
    // "PrivacyPolicy.pdf" gives the title "PrivacyPolicy".
    writer.setTitle(QFileInfo(path).completeBaseName());
    QTextDocument document;
    document.setHtml(QString::fromUtf8(html));
    document.setPageSize(QSizeF(writer.width(), writer.height()));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    document.drawContents(&painter);
    // Ended explicitly rather than by the destructor, so that its result can be returned.
    return painter.end();
}

} // namespace

// Exits with 0 when both files are written, 1 when the folder or a file fails, and 2 on wrong
// usage.
int main(int argc, char** argv) {
    // Must precede the application object, which loads the platform plugin when constructed;
    // "offscreen" lets a build machine without a display run this.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // Counted after QGuiApplication has removed the Qt options it recognises from argc.
    if (argc != 2) {
        std::fprintf(stderr, "usage: pelidor-make-documents FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // mkpath also succeeds when the folder already exists, so repeated builds pass.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    // The second document is not attempted once the first has failed.
    const bool ok =
        write(QDir(folder).filePath(QStringLiteral("Acknowledgments.pdf")), acknowledgments) &&
        write(QDir(folder).filePath(QStringLiteral("PrivacyPolicy.pdf")), privacyPolicy);
    if (!ok)
        std::fprintf(stderr, "cannot write the documents into %s\n", argv[1]);
    return ok ? 0 : 1;
}
