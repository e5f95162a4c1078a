#pragma once

#include <ordalis/support/Result.h>

#include <QString>

#include <cstdint>
#include <optional>

namespace pelidor {

/// Why a machine value could not be read: the message for the log.
struct MachineValueError {
    QString message;
};

/// The four values a usage report says of the machine. Each read goes to the system anew.
class MachineDescription {
public:
    virtual ~MachineDescription() = default;

    /// The primary Ethernet interface's hardware address, "00:1c:42:ab:0f:01", or none.
    virtual std::optional<QString> machineIdentifier() = 0;
    /// The hardware model name; the error says why it could not be read.
    virtual ordalis::Result<QString, MachineValueError> hardwareModel() = 0;
    /// The kernel's release text.
    virtual ordalis::Result<QString, MachineValueError> kernelRelease() = 0;
    /// Physical memory in bytes, below 2^63.
    virtual ordalis::Result<std::int64_t, MachineValueError> memorySize() = 0;
};

} // namespace pelidor
