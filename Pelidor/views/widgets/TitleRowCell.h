#pragma once

#include "views/widgets/PanelIcons.h"
#include "views/widgets/RowTitleField.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

namespace pelidor {

/// An outline row of a tag, a framework or one of their elements, for its view model: the
/// title and, at the row's end, the delete button. An edited title (see `RowTitleField`) and
/// the delete button reach the handlers with the view model; nothing happens before the first
/// `setViewModel`.
template <typename ViewModel> class TitleRowCell : public QWidget {
public:
    TitleRowCell(RowTitleField::Unchanged unchanged, QWidget* parent)
        : QWidget(parent)
        , m_layout(new QHBoxLayout(this))
        , m_titleLabel(new RowTitleField(unchanged, this))
        , m_deleteButton(makeIconButton(PanelIcon::remove, this)) {
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setSpacing(4);
        m_layout->addWidget(m_titleLabel, 1);
        m_layout->addWidget(m_deleteButton);
        QObject::connect(m_titleLabel, &RowTitleField::edited, this, [this](const QString& text) {
            if (m_currentViewModel && m_edited)
                m_edited(*m_currentViewModel, text.toStdString());
        });
        QObject::connect(m_deleteButton, &QToolButton::clicked, this, [this] {
            if (m_currentViewModel && m_deleted)
                m_deleted(*m_currentViewModel);
        });
    }

    const std::optional<ViewModel>& currentViewModel() const { return m_currentViewModel; }
    RowTitleField& titleLabel() { return *m_titleLabel; }
    QToolButton& deleteButton() { return *m_deleteButton; }

protected:
    /// Keeps the view model and shows the title; the delete button shows when `deletable`.
    void setViewModel(const ViewModel& viewModel, const std::string& title, bool editable,
                      bool deletable) {
        m_currentViewModel = viewModel;
        m_titleLabel->setTitle(QString::fromStdString(title), editable);
        m_deleteButton->setVisible(deletable);
    }
    void setHandlers(std::function<void(const ViewModel&, const std::string&)> edited,
                     std::function<void(const ViewModel&)> deleted) {
        m_edited = std::move(edited);
        m_deleted = std::move(deleted);
    }
    /// Puts `widget` at `position` of the row (0: before the title).
    void insertWidget(int position, QWidget* widget) { m_layout->insertWidget(position, widget); }

private:
    QHBoxLayout* m_layout;
    RowTitleField* m_titleLabel;
    QToolButton* m_deleteButton;
    std::optional<ViewModel> m_currentViewModel;
    std::function<void(const ViewModel&, const std::string&)> m_edited;
    std::function<void(const ViewModel&)> m_deleted;
};

} // namespace pelidor
