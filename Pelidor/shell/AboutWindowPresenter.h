#pragma once

#include "shell/AboutInfoProvider.h"

#include <QPointer>
#include <QString>

class QWidget;

namespace pelidor {

class EmailService;

/// Shows the about window: one at a time, brought to the front when asked again, built anew
/// once it has been closed. Main thread only; `emailService` outlives it.
class AboutWindowPresenter {
public:
    AboutWindowPresenter(EmailService& emailService, AboutInfoProvider provider, QString leadIn,
                         QString holder, QString resourceFolder);
    ~AboutWindowPresenter();

    void showAboutWindow();
    /// The window while it is open.
    QWidget* aboutWindow() const { return m_aboutWindow; }

private:
    EmailService& m_emailService;
    AboutInfoProvider m_provider;
    QString m_leadIn;
    QString m_holder;
    QString m_resourceFolder;
    QPointer<QWidget> m_aboutWindow;
};

} // namespace pelidor
