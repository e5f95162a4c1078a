#pragma once

#include <QStringList>
#include <QWidget>

#include <vector>

class QLabel;

namespace pelidor {

/// Read-only tokens as rounded chips that wrap onto as many lines as the width needs; the
/// field's height follows its width (`heightForWidth`). Texts are shown as plain text. Main
/// thread.
class MultilineTokenField final : public QWidget {
    Q_OBJECT

public:
    explicit MultilineTokenField(QWidget* parent = nullptr);

    void setTokens(const QStringList& tokens);
    const QStringList& tokens() const { return m_tokens; }
    /// The chips, in token order.
    const std::vector<QLabel*>& chips() const { return m_chips; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Places the chips in rows of `width`; returns the height they take.
    int layoutChips(int width, bool move) const;

    QStringList m_tokens;
    std::vector<QLabel*> m_chips;
};

} // namespace pelidor
