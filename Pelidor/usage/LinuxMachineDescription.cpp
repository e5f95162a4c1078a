/*
 * Reads a machine's hardware address, model, kernel release and memory size from files below a
 * configurable root and from replaceable system calls. A source that is missing, oversized,
 * malformed or empty counts as no answer, and the next source, if there is one, is tried. The
 * address lookup goes from the route table to an interface name, which is checked before it
 * becomes part of a path, and then to that interface's address file. The values are not cached
 * here, so a repeated call reads them again.
 */
#include "usage/LinuxMachineDescription.h"

#include <ordalis/support/Utf8Scalar.h>

#include <QFile>
#include <QNetworkInterface>
#include <QRegularExpression>

#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <limits>

namespace pelidor {

namespace {

// These files are a few bytes; the route table a line per route. A larger file is not one of them.
constexpr qint64 maxSmallFile = 4096;
constexpr qint64 maxRouteTable = 16 * 1024 * 1024;

std::optional<QByteArray> readFile(const QString& path, qint64 limit) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte more than the limit is requested so that an oversized file is refused, not cut
    // short: with a limit of 4096, a longer file yields 4097 bytes and fails the test below.
    // Asking for the size beforehand would not help under /proc, where files commonly report zero.
    QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit)
        return std::nullopt;
    return bytes;
}

// Checks the bytes before converting, because `QString::fromUtf8` would replace invalid sequences
// and hide that the input was malformed.
std::optional<QString> utf8(const QByteArray& bytes) {
    if (!ordalis::isWellFormedUtf8(std::string_view(bytes.constData(), bytes.size())))
        return std::nullopt;
    return QString::fromUtf8(bytes);
}

// A model name from a file: NULs removed, blanks trimmed; none when empty or not UTF-8.
std::optional<QString> modelFrom(const QString& path) {
    auto bytes = readFile(path, maxSmallFile);
    if (!bytes)
        return std::nullopt;
    // Device-tree strings end in a NUL byte, which `trimmed` would leave in place.
    bytes->replace('\0', QByteArray());
    auto text = utf8(*bytes);
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text->trimmed();
}

// The name becomes a directory in a path below sys/class/net, so it must not lead elsewhere: the
// pattern admits no slash, and the two dot names that it does admit are excluded separately. Linux
// interface names have at most 15 characters.
bool isSafeInterfaceName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_.:@-]{1,15}$"));
    return pattern.match(name).hasMatch() && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

std::optional<QString> unameField(bool release) {
    struct utsname names {};
    if (::uname(&names) != 0)
        return std::nullopt;
    return utf8(QByteArray(release ? names.release : names.machine));
}

} // namespace

MachineSystemCalls MachineSystemCalls::live() {
    MachineSystemCalls calls;
    calls.machine = [] { return unameField(false); };
    calls.release = [] { return unameField(true); };
    calls.totalMemory = []() -> std::optional<std::uint64_t> {
        struct sysinfo info {};
        if (::sysinfo(&info) != 0)
            return std::nullopt;
        std::uint64_t bytes = 0;
        // `totalram` counts units of `mem_unit` bytes, so the size is their product. A product
        // beyond 64 bits gives no value instead of a wrapped, far too small one.
        if (__builtin_mul_overflow(static_cast<std::uint64_t>(info.totalram),
                                   static_cast<std::uint64_t>(info.mem_unit), &bytes))
            return std::nullopt;
        return bytes;
    };
    calls.interfaces = [] {
        QList<NetworkInterfaceInfo> result;
        for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
            const auto flags = interface.flags();
            result.append({interface.hardwareAddress(),
                           interface.type() == QNetworkInterface::Ethernet,
                           flags.testFlag(QNetworkInterface::IsUp),
                           flags.testFlag(QNetworkInterface::IsRunning),
                           flags.testFlag(QNetworkInterface::IsLoopBack)});
        }
        return result;
    };
    return calls;
}

LinuxMachineDescription::LinuxMachineDescription(QString root, MachineSystemCalls calls)
    : m_root(std::move(root))
    , m_calls(std::move(calls)) {}

QString LinuxMachineDescription::path(const char* relative) const {
    QString base = m_root;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + QString::fromLatin1(relative);
}

std::optional<QString> LinuxMachineDescription::normalizedHardwareAddress(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-Fa-f]{2}(:[0-9A-Fa-f]{2}){5}$"));
    const QString trimmed = text.trimmed();
    // Interfaces without a hardware address, such as loopback, report all zeros, which would be
    // the same on every machine and so identify none.
    if (!pattern.match(trimmed).hasMatch() || trimmed == QLatin1String("00:00:00:00:00:00"))
        return std::nullopt;
    return trimmed.toLower();
}

// The interface of the IPv4 default route with the lowest metric, read in one pass.
std::optional<QString> LinuxMachineDescription::defaultRouteInterface() const {
    auto table = readFile(path("proc/net/route"), maxRouteTable);
    if (!table)
        return std::nullopt;
    std::optional<QString> best;
    qint64 bestMetric = std::numeric_limits<qint64>::max();
    bool header = true;
    for (const QByteArray& line : table->split('\n')) {
        // The first line of the route table holds the column titles.
        if (std::exchange(header, false))
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        // The metric is the seventh column, so shorter lines, including the empty one after the
        // last newline, are skipped. The second column is the destination in hexadecimal, where
        // eight zeros mean the default route.
        if (fields.size() < 7 || fields[1] != "00000000")
            continue;
        bool numeric = false;
        const qint64 metric = fields[6].toLongLong(&numeric);
        auto name = utf8(fields[0]);
        // Only a strictly lower metric replaces the current choice, so the first of equal routes
        // stays: with metrics 600, 100 and 100 the second route is returned.
        if (!numeric || !name || !isSafeInterfaceName(*name) || metric >= bestMetric)
            continue;
        best = *name;
        bestMetric = metric;
    }
    return best;
}

// A default route whose address file is missing or holds no usable address does not end the
// search; the interface list is tried next. The file's text ends in a newline, which normalizing
// trims away.
std::optional<QString> LinuxMachineDescription::machineIdentifier() {
    if (auto interface = defaultRouteInterface()) {
        const QString file = path("sys/class/net/") + *interface + QStringLiteral("/address");
        if (auto bytes = readFile(file, maxSmallFile))
            if (auto text = utf8(*bytes))
                if (auto address = normalizedHardwareAddress(*text))
                    return address;
    }
    if (!m_calls.interfaces)
        return std::nullopt;
    for (const NetworkInterfaceInfo& interface : m_calls.interfaces()) {
        // These conditions apply to the fallback only. An interface found through the default
        // route is taken whatever its type, as long as its address is well formed and not all
        // zero.
        if (!interface.isEthernet || !interface.isUp || !interface.isRunning ||
            interface.isLoopback)
            continue;
        if (auto address = normalizedHardwareAddress(interface.hardwareAddress))
            return address;
    }
    return std::nullopt;
}

ordalis::Result<QString, MachineValueError> LinuxMachineDescription::hardwareModel() {
    // Containers and virtual machines often lack DMI.
    if (auto model = modelFrom(path("sys/class/dmi/id/product_name")))
        return *model;
    if (auto model = modelFrom(path("proc/device-tree/model")))
        return *model;
    // The last resort names only the architecture, such as x86_64, and not a product.
    if (m_calls.machine)
        if (auto machine = m_calls.machine(); machine && !machine->isEmpty())
            return *machine;
    return MachineValueError{QStringLiteral("could not retrieve hardware model")};
}

ordalis::Result<QString, MachineValueError> LinuxMachineDescription::kernelRelease() {
    if (m_calls.release)
        if (auto release = m_calls.release(); release && !release->isEmpty())
            return *release;
    return MachineValueError{QStringLiteral("could not retrieve kernel release")};
}

ordalis::Result<std::int64_t, MachineValueError> LinuxMachineDescription::memorySize() {
    if (m_calls.totalMemory) {
        const auto bytes = m_calls.totalMemory();
        // The bound keeps the cast from producing a negative size: 2^63 - 1 passes, while 2^63 is
        // reported as an error.
        if (bytes && *bytes < (std::uint64_t{1} << 63))
            return static_cast<std::int64_t>(*bytes);
    }
    return MachineValueError{QStringLiteral("could not retrieve memory size")};
}

} // namespace pelidor
