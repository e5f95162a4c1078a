/*
 * Checks how a machine description is put together from files under a root folder and from
 * replaceable system calls. Each file-based case writes its files into a fresh temporary folder
 * and passes that as the root, so paths such as proc/net/route resolve inside it. The identifier
 * comes from the route table and the address file of the chosen interface, with the interface list
 * as fallback. The model is looked up in a chain of files that ends at the machine call. The last
 * test uses the default constructor and so asks the real system.
 */
#include "usage/LinuxMachineDescription.h"

#include "common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace pelidor {
namespace {

const char* routeHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

// Builds one tab-separated row with the eleven columns of routeHeader. The tests vary the
// interface, the destination, where 00000000 marks a default route, and the metric; the other
// fields are fixed.
std::string route(const char* interface, const char* destination, int metric) {
    return std::string(interface) + "\t" + destination + "\t0102A8C0\t0003\t0\t0\t" +
           std::to_string(metric) + "\t00000000\t0\t0\t0\n";
}

// Gives fixed answers for the system calls, so a test replaces just the member it is about. The
// interface list is captured by value and outlives the argument.
MachineSystemCalls calls(QList<NetworkInterfaceInfo> interfaces = {}) {
    MachineSystemCalls result;
    result.machine = [] { return QStringLiteral("x86_64"); };
    result.release = [] { return QStringLiteral("6.1.0-18-amd64"); };
    result.totalMemory = [] { return std::uint64_t{8589934592}; };
    result.interfaces = [interfaces] { return interfaces; };
    return result;
}

TEST(LinuxMachineDescription, HardwareAddressOfTheDefaultRoute) {
    // An address followed by four flags. This entry passes the filter, and its capitals show that
    // the result is lower-cased.
    const NetworkInterfaceInfo upEthernet{"AA:BB:CC:00:11:22", true, true, true, false};
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        QList<NetworkInterfaceInfo> interfaces;
        std::optional<QString> expected;
    };
    const std::string defaultRoute = std::string(routeHeader) + route("eth0", "00000000", 100);
    // In the metric case eth1 has the lowest number, 0, but is no default route, so eth0 with 100
    // beats wlan0 with 600 although it is listed last. In the interfaces case each rejected entry
    // differs from upEthernet, besides its address, in one flag, so each of the four flags is
    // tested alone. Cases that expect nullopt have an empty interface list, which leaves nothing
    // to fall back on.
    const Case cases[] = {
        {"default route on eth0",
         {{"proc/net/route", defaultRoute}, {"sys/class/net/eth0/address", "00:1C:42:AB:0F:01\n"}},
         {},
         QStringLiteral("00:1c:42:ab:0f:01")},
        {"lowest metric wins",
         {{"proc/net/route", std::string(routeHeader) + route("wlan0", "00000000", 600) +
                                 route("eth1", "0000A8C0", 0) + route("eth0", "00000000", 100)},
          {"sys/class/net/eth0/address", "00:00:00:00:00:0a"},
          {"sys/class/net/wlan0/address", "00:00:00:00:00:0b"}},
         {},
         QStringLiteral("00:00:00:00:00:0a")},
        {"all-zero address falls back to the interfaces",
         {{"proc/net/route", defaultRoute}, {"sys/class/net/eth0/address", "00:00:00:00:00:00"}},
         {upEthernet},
         QStringLiteral("aa:bb:cc:00:11:22")},
        {"no route, interfaces skipped unless up, running Ethernet and not loopback",
         {},
         {{"02:00:00:00:00:01", true, false, true, false},
          {"02:00:00:00:00:02", true, true, false, false},
          {"02:00:00:00:00:03", false, true, true, false},
          {"02:00:00:00:00:04", true, true, true, true},
          upEthernet},
         QStringLiteral("aa:bb:cc:00:11:22")},
        {"no route and no Ethernet interface", {}, {}, std::nullopt},
        {"empty route table", {{"proc/net/route", ""}}, {}, std::nullopt},
        {"binary route table",
         {{"proc/net/route", std::string("\0\xff\xfe\n\0\0", 6)}},
         {},
         std::nullopt},
        {"truncated line",
         {{"proc/net/route", std::string(routeHeader) + "eth0\t000000"}},
         {},
         std::nullopt},
        {"interface name leaving the folder",
         {{"proc/net/route", std::string(routeHeader) + route("../../etc", "00000000", 0)},
          {"etc/address", "00:1c:42:ab:0f:01"}},
         {},
         std::nullopt},
        {"malformed address",
         {{"proc/net/route", defaultRoute}, {"sys/class/net/eth0/address", "00:1c:42:ab:0f"}},
         {},
         std::nullopt},
        {"address not UTF-8",
         {{"proc/net/route", defaultRoute}, {"sys/class/net/eth0/address", "\xff\xfe"}},
         {},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TemporaryFolder root;
        for (const auto& [path, contents] : c.files)
            root.addFile(path, contents);
        LinuxMachineDescription machine(QString::fromStdString(root.path().string()),
                                        calls(c.interfaces));
        EXPECT_EQ(machine.machineIdentifier(), c.expected);
    }
}

TEST(LinuxMachineDescription, ALongRouteTableIsReadInOnePass) {
    testing::TemporaryFolder root;
    std::string table = routeHeader;
    // These 20000 rows are no default routes, and the first five have metrics below 5, so a reader
    // has to reach the last row and check the destination to find eth0.
    for (int i = 0; i < 20000; ++i)
        table += route(("veth" + std::to_string(i)).c_str(), "0000A8C0", i);
    table += route("eth0", "00000000", 5);
    root.addFile("proc/net/route", table);
    root.addFile("sys/class/net/eth0/address", "00:1c:42:ab:0f:01");
    LinuxMachineDescription machine(QString::fromStdString(root.path().string()), calls());
    EXPECT_EQ(machine.machineIdentifier(), QStringLiteral("00:1c:42:ab:0f:01"));
}

TEST(LinuxMachineDescription, HardwareModelFromDmiThenDeviceTreeThenUname) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        const char* expected;
    };
    // A file whose text is empty after trimming or is not UTF-8 counts as absent, and the next
    // source is tried. The length of 15 keeps the trailing NUL in the string, which a plain C
    // string would lose.
    const Case cases[] = {
        {"DMI",
         {{"sys/class/dmi/id/product_name", "Standard PC (Q35 + ICH9, 2009)\n"},
          {"proc/device-tree/model", "Board"}},
         "Standard PC (Q35 + ICH9, 2009)"},
        {"device tree without its NUL",
         {{"proc/device-tree/model", std::string("Raspberry Pi 4\0", 15)}},
         "Raspberry Pi 4"},
        {"DMI not UTF-8",
         {{"sys/class/dmi/id/product_name", "\xff\xfe"}, {"proc/device-tree/model", "Board"}},
         "Board"},
        {"empty DMI", {{"sys/class/dmi/id/product_name", "\n"}}, "x86_64"},
        {"neither", {}, "x86_64"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TemporaryFolder root;
        for (const auto& [path, contents] : c.files)
            root.addFile(path, contents);
        LinuxMachineDescription machine(QString::fromStdString(root.path().string()), calls());
        auto model = machine.hardwareModel();
        ASSERT_TRUE(model.ok());
        EXPECT_EQ(model.value(), QString::fromUtf8(c.expected));
    }
}

TEST(LinuxMachineDescription, KernelReleaseAndMemorySize) {
    testing::TemporaryFolder root;
    auto system = calls();
    LinuxMachineDescription machine(QString::fromStdString(root.path().string()), system);
    EXPECT_EQ(machine.kernelRelease().value(), QStringLiteral("6.1.0-18-amd64"));
    EXPECT_EQ(machine.memorySize().value(), 8589934592);

    // The size must fit a signed 64-bit integer: 2^63 - 1 is accepted, while 2^63 and a missing
    // answer are errors.
    const std::pair<std::optional<std::uint64_t>, bool> memories[] = {
        {std::uint64_t{1} << 63, false},
        {(std::uint64_t{1} << 63) - 1, true},
        {std::nullopt, false}};
    for (const auto& [bytes, ok] : memories) {
        auto odd = calls();
        // The init-capture makes a plain variable of bytes; C++17 does not let a lambda capture a
        // structured binding by name.
        odd.totalMemory = [bytes = bytes] { return bytes; };
        LinuxMachineDescription described(QString::fromStdString(root.path().string()), odd);
        EXPECT_EQ(described.memorySize().ok(), ok);
    }
    auto noRelease = calls();
    noRelease.release = [] { return std::optional<QString>(); };
    EXPECT_FALSE(LinuxMachineDescription(QString::fromStdString(root.path().string()), noRelease)
                     .kernelRelease()
                     .ok());
}

TEST(LinuxMachineDescription, TheRunningSystemAnswers) {
    // The values depend on the machine, so the checks ask just for an answer and a positive size.
    LinuxMachineDescription machine;
    EXPECT_TRUE(machine.kernelRelease().ok());
    EXPECT_TRUE(machine.hardwareModel().ok());
    EXPECT_GT(machine.memorySize().value(), 0);
}

} // namespace
} // namespace pelidor
