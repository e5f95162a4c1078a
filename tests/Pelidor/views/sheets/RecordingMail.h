#pragma once

#include "views/sheets/EmailService.h"

#include <QString>

#include <vector>

namespace pelidor::testing {

/// Records the bodies of the feedback e-mails asked for; `opens` is what it answers.
class RecordingMail final : public EmailService {
public:
    bool sendFeedbackEmail(const QString& body) override {
        bodies.push_back(body);
        return opens;
    }
    std::vector<QString> bodies;
    bool opens = true;
};

} // namespace pelidor::testing
