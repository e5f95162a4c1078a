#pragma once

#include <QWidget>

#include <string>

class QLabel;
class QProgressBar;

namespace pelidor {

class MultilineTokenField;

/// The information panel's header: the selection's name, its kinds as tokens (the type text
/// split at ",", empty pieces dropped) and a busy indicator while metrics are calculated. The
/// indicator keeps running; its container is shown or hidden. Main thread.
class InformationPanelHeaderViewController final : public QWidget {
    Q_OBJECT

public:
    explicit InformationPanelHeaderViewController(QWidget* parent = nullptr);

    /// Stores the three values, shows them and shows the spinner's container exactly when
    /// `spinnerShouldAnimate`.
    void update(const std::string& title, const std::string& type, bool spinnerShouldAnimate);
    /// Title and tokens from the stored texts.
    void updateUI();

    const std::string& titleString() const { return m_titleString; }
    const std::string& typeString() const { return m_typeString; }
    bool spinnerShouldAnimate() const { return m_spinnerShouldAnimate; }
    QLabel& titleLabel() { return *m_titleLabel; }
    MultilineTokenField& typeTokenField() { return *m_typeTokenField; }
    QWidget& spinnerContainer() { return *m_spinnerContainer; }
    QProgressBar& spinner() { return *m_spinner; }

private:
    std::string m_titleString;
    std::string m_typeString;
    bool m_spinnerShouldAnimate = true;
    QLabel* m_titleLabel;
    MultilineTokenField* m_typeTokenField;
    QWidget* m_spinnerContainer;
    QProgressBar* m_spinner;
};

} // namespace pelidor
