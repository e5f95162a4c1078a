#pragma once

#include <ordalis/support/Subject.h>

#include <QWidget>

class QComboBox;

namespace pelidor {

class SelectionService;
struct ProjectSelection;

/// The target pop-up of the project chooser: follows the selection service's selection and hands
/// the user's pick back to it. Main thread only; `service` outlives the widget.
class SelectionViewController final : public QWidget {
    Q_OBJECT

public:
    explicit SelectionViewController(SelectionService& service, QWidget* parent = nullptr);

    /// One item per target, in order; the selected index or else the first item chosen.
    void update(const ProjectSelection& selection);
    QComboBox& targetDropdown() { return *m_targetDropdown; }

private:
    SelectionService& m_service;
    QComboBox* m_targetDropdown;
    ordalis::Subscription m_subscription;
};

} // namespace pelidor
