#pragma once

#include <QLineEdit>

namespace pelidor {

/// The title of an outline row (a tag, a framework, one of their elements), editable or not.
/// When an edit ends, a text that is blank once trimmed puts the title back and reports
/// nothing; any other text is reported as typed (untrimmed).
class RowTitleField final : public QLineEdit {
    Q_OBJECT

public:
    /// Whether ending an edit that left the title as it was is reported.
    enum class Unchanged { ignored, reported };

    explicit RowTitleField(Unchanged unchanged, QWidget* parent = nullptr);

    /// Shows `title`, the one a blank edit restores.
    void setTitle(const QString& title, bool editable);
    QString title() const { return m_title; }

signals:
    void edited(const QString& text);

private:
    void editingEnded();

    Unchanged m_unchanged;
    QString m_title;
};

} // namespace pelidor
