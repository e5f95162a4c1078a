#pragma once

#include "workflow/run/AnalysisErrorViewModel.h"

#include <QWidget>

#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace pelidor {

class AnalysisErrorViewDelegate;
class EmailService;

/// The sheet of a run that stopped with errors: title, details, Cancel, Continue (only when the
/// run can go on) and Send Feedback. Main thread only.
class AnalysisErrorViewController final : public QWidget {
    Q_OBJECT

public:
    /// `emailService` outlives the sheet.
    explicit AnalysisErrorViewController(EmailService& emailService, QWidget* parent = nullptr);

    void setErrorViewModel(AnalysisErrorViewModel model);
    const std::optional<AnalysisErrorViewModel>& errorViewModel() const { return m_errorViewModel; }
    /// Nullable; must outlive the sheet or be unset first.
    void setDelegate(AnalysisErrorViewDelegate* delegate) { m_delegate = delegate; }
    /// Writes the model's texts and shows Continue exactly when the run can go on; without a
    /// model nothing changes. Also runs when the sheet is shown.
    void updateView();

    /// "Analysis error:", a rule, the details, a rule and the request for more information.
    static QString feedbackBody(const std::optional<AnalysisErrorViewModel>& model);

    QLabel& titleLabel() { return *m_titleLabel; }
    QPlainTextEdit& textView() { return *m_textView; }
    QPushButton& continueButton() { return *m_continueButton; }
    QPushButton& cancelButton() { return *m_cancelButton; }
    QPushButton& sendFeedbackButton() { return *m_sendFeedbackButton; }
    /// Says when no mail application could be asked; hidden otherwise.
    QLabel& mailMessage() { return *m_mailMessage; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void sendFeedback();

    EmailService& m_emailService;
    AnalysisErrorViewDelegate* m_delegate = nullptr;
    std::optional<AnalysisErrorViewModel> m_errorViewModel;
    QLabel* m_titleLabel;
    QPlainTextEdit* m_textView;
    QLabel* m_mailMessage;
    QPushButton* m_cancelButton;
    QPushButton* m_continueButton;
    QPushButton* m_sendFeedbackButton;
};

} // namespace pelidor
