#pragma once

#include "views/tags/TagCloudItemViewModel.h"

#include <QWidget>

class QToolButton;

namespace pelidor {

class ElidedLabel;
class TagCloudViewDelegate;

/// One chip of the tag cloud: the tag's title on a dark grey rounded background and an "x"
/// button that asks the delegate to remove the tag. At its natural size it is its title's width
/// at 13 points plus 40 wide and 36 high; narrower, the title is elided.
class TagCloudItemView final : public QWidget {
    Q_OBJECT

public:
    /// Made at zero size. `delegate` is not owned (null for none) and must outlive the chip.
    TagCloudItemView(TagCloudItemViewModel viewModel, TagCloudViewDelegate* delegate,
                     QWidget* parent = nullptr);

    const TagCloudItemViewModel& viewModel() const { return m_viewModel; }
    ElidedLabel& titleLabel() { return *m_titleLabel; }
    QToolButton& removeButton() { return *m_removeButton; }
    /// The title's width in the chip's font at 13 points, plus 40.
    double naturalWidth() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setUpLayout();

    ElidedLabel* m_titleLabel;
    QToolButton* m_removeButton;
    TagCloudItemViewModel m_viewModel;
    TagCloudViewDelegate* m_delegate;
};

} // namespace pelidor
