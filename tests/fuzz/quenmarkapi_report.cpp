// Reads a usage report; what reads must write and read back to the same JSON.

#include <quenmarkapi/CodableHelper.h>
#include <quenmarkapi/MetricsData.h>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quenmarkapi;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    auto report = CodableHelper::decode<MetricsData>(bytes);
    if (!report)
        return 0;
    auto written = CodableHelper::encode(report.value());
    if (!written)
        std::abort();
    auto again = CodableHelper::decode<MetricsData>(written.value());
    if (!again || CodableHelper::encode(again.value()).value() != written.value())
        std::abort();
    return 0;
}
