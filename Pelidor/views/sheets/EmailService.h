#pragma once

#include <QString>

namespace pelidor {

/// Opens a new feedback e-mail in the user's mail application; nothing is sent without the user.
class EmailService {
public:
    virtual ~EmailService() = default;
    /// The e-mail to the feedback recipient, its subject naming the version, with `body` as its
    /// plain text. False when no mail application could be asked.
    virtual bool sendFeedbackEmail(const QString& body) = 0;
};

} // namespace pelidor
