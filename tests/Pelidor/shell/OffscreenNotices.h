#pragma once

#include "common/QtMessageRecorder.h"

#include <gtest/gtest.h>

#include <string>

namespace pelidor::testing {

/// Expects nothing but what the offscreen platform says of what it cannot do with a window
/// (size hints, raising).
inline void expectOnlyOffscreenNotices(const QtMessageRecorder& recorder) {
    for (const QtMessage& message : recorder.messages())
        EXPECT_TRUE(message.text == "This plugin does not support propagateSizeHints()" ||
                    message.text == "This plugin does not support raise()")
            << message;
}

} // namespace pelidor::testing
