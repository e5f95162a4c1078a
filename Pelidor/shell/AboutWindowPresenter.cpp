/*
 * Makes the about window on demand and remembers it in a QPointer, which Qt clears when the window
 * is destroyed. Closing deletes the window, so a null pointer is what tells the next request to
 * build a new one. The window gets no parent here, so the destructor deletes one that is still
 * open.
 */
#include "shell/AboutWindowPresenter.h"

#include "views/about/AboutViewController.h"

namespace pelidor {

AboutWindowPresenter::AboutWindowPresenter(EmailService& emailService, AboutInfoProvider provider,
                                           QString leadIn, QString holder, QString resourceFolder)
    : m_emailService(emailService)
    , m_provider(provider)
    , m_leadIn(std::move(leadIn))
    , m_holder(std::move(holder))
    , m_resourceFolder(std::move(resourceFolder)) {}

AboutWindowPresenter::~AboutWindowPresenter() {
    delete m_aboutWindow.data();
}

void AboutWindowPresenter::showAboutWindow() {
    if (m_aboutWindow) {
        m_aboutWindow->raise();
        m_aboutWindow->activateWindow();
        return;
    }
    auto* window = new AboutViewController(m_emailService, m_resourceFolder);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Titled and closable: neither resized nor minimised.
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::CustomizeWindowHint);
    window->update(
        AboutViewModel{2020, m_provider.currentYear(), m_provider.version(), m_leadIn, m_holder});
    // Measured after `update`, so that the fixed size fits the texts just set.
    window->setFixedSize(window->sizeHint());
    m_aboutWindow = window;
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace pelidor
