#pragma once

#include <QWidget>

#include <string>
#include <vector>

namespace pelidor {

class MainQueue;
class StackView;
class TagCloudItemView;
class TagCloudViewDelegate;

/// The chips of the tags that hold every presented node, wrapped into rows that fit the cloud's
/// width (`tagCloudRows`). Each row ends with a spacer. While the cloud is being resized the rows
/// are rebuilt at most every 0.2 s, and once more when the resizing stops.
class TagCloudView final : public QWidget {
    Q_OBJECT

public:
    /// `mainQueue` times the rebuilds while resizing; borrowed, must outlive the cloud.
    explicit TagCloudView(MainQueue& mainQueue, QWidget* parent = nullptr);

    /// Not owned, null for none; handed to the chips made afterwards.
    void setDelegate(TagCloudViewDelegate* delegate) { m_delegate = delegate; }
    /// Makes one chip per title, in order, appends them, then rebuilds the rows.
    void update(const std::vector<std::string>& titles);
    /// `clearRows`, `makeRows`, then every row into the vertical stack.
    void buildRows();
    /// Takes every row out of the stack and leaves one new empty row.
    void clearRows();
    /// Distributes the chips into rows after the last one, by their widths now.
    void makeRows();

    const std::vector<TagCloudItemView*>& itemViews() const { return m_itemViews; }
    /// The rows, top to bottom; each holds its chips, then a spacer.
    const std::vector<QWidget*>& rows() const { return m_rows; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* makeRow();
    void resized();
    void resizeStepDue();

    MainQueue& m_mainQueue;
    std::vector<TagCloudItemView*> m_itemViews;
    std::vector<QWidget*> m_rows;
    StackView* m_rowStackView;
    TagCloudViewDelegate* m_delegate = nullptr;
    bool m_filled = false;
    bool m_resizeStepQueued = false;
    bool m_resizedSinceStep = false;
};

} // namespace pelidor
