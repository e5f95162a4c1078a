#pragma once

#include "usage/MachineDescription.h"

#include <QList>

#include <functional>

namespace pelidor {

/// One network interface as the fallback for the hardware address sees it.
struct NetworkInterfaceInfo {
    QString hardwareAddress;
    bool isEthernet = false;
    bool isUp = false;
    bool isRunning = false;
    bool isLoopback = false;
};

/// What the description asks the kernel directly; replaced in tests.
struct MachineSystemCalls {
    std::function<std::optional<QString>()> machine;           ///< uname's machine
    std::function<std::optional<QString>()> release;           ///< uname's release
    std::function<std::optional<std::uint64_t>()> totalMemory; ///< sysinfo total times unit
    std::function<QList<NetworkInterfaceInfo>()> interfaces;

    /// The running system's answers.
    static MachineSystemCalls live();
};

/// The machine description on Linux. Files are read below `root` ("/" on a real machine):
/// the hardware address of the IPv4 default route's interface (/proc/net/route, lowest metric,
/// /sys/class/net/IF/address unless all zero), else the first Ethernet interface that is up,
/// running and not loopback; the model from DMI, else the device tree, else uname's machine.
class LinuxMachineDescription final : public MachineDescription {
public:
    explicit LinuxMachineDescription(QString root = QStringLiteral("/"),
                                     MachineSystemCalls calls = MachineSystemCalls::live());

    std::optional<QString> machineIdentifier() override;
    ordalis::Result<QString, MachineValueError> hardwareModel() override;
    ordalis::Result<QString, MachineValueError> kernelRelease() override;
    ordalis::Result<std::int64_t, MachineValueError> memorySize() override;

    /// "00:1C:42:AB:0F:01" or "00:1c:42:ab:0f:01" (surrounding blanks allowed) in lower case;
    /// none for anything else or an all-zero address.
    static std::optional<QString> normalizedHardwareAddress(const QString& text);

private:
    std::optional<QString> defaultRouteInterface() const;
    QString path(const char* relative) const;

    QString m_root;
    MachineSystemCalls m_calls;
};

} // namespace pelidor
