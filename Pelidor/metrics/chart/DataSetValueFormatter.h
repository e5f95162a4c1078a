#pragma once

#include <cstddef>
#include <string>

namespace pelidor {

/// The text printed at a data point of a radar chart: none, so the chart shows no values.
class DataSetValueFormatter final {
public:
    /// Always "".
    std::string stringForValue(double value, std::size_t dataSetIndex) const;
};

} // namespace pelidor
