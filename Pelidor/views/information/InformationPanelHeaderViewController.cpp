/*
 * Lays out a title with a busy indicator beside it and a row of type tokens beneath. update()
 * stores the incoming values before refreshing the widgets, so updateUI() can be run again at any
 * time from the stored texts alone. The indicator's visibility is set separately, by the
 * constructor and update().
 */
#include "views/information/InformationPanelHeaderViewController.h"

#include "views/information/MultilineTokenField.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace pelidor {

InformationPanelHeaderViewController::InformationPanelHeaderViewController(QWidget* parent)
    : QWidget(parent)
    , m_titleLabel(new QLabel(this))
    , m_typeTokenField(new MultilineTokenField(this))
    , m_spinnerContainer(new QWidget(this))
    , m_spinner(new QProgressBar(m_spinnerContainer)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    auto* titleRow = new QHBoxLayout;
    // Plain text keeps Qt from interpreting a name that contains angle brackets as markup.
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setWordWrap(true);
    QFont title = m_titleLabel->font();
    title.setBold(true);
    // Relative to the inherited font: 10 points become 13.
    title.setPointSizeF(title.pointSizeF() * 1.3);
    m_titleLabel->setFont(title);
    titleRow->addWidget(m_titleLabel, 1);
    auto* spinnerLayout = new QHBoxLayout(m_spinnerContainer);
    spinnerLayout->setContentsMargins(0, 0, 0, 0);
    // A busy indicator: no range, so it keeps moving while its container shows.
    m_spinner->setRange(0, 0);
    m_spinner->setTextVisible(false);
    m_spinner->setFixedSize(48, 8);
    spinnerLayout->addWidget(m_spinner);
    titleRow->addWidget(m_spinnerContainer);
    layout->addLayout(titleRow);
    layout->addWidget(m_typeTokenField);
    updateUI();
    // The stored flag starts as true, so a new header shows the indicator with empty texts until
    // the first update().
    m_spinnerContainer->setVisible(m_spinnerShouldAnimate);
}

void InformationPanelHeaderViewController::update(const std::string& title, const std::string& type,
                                                  bool spinnerShouldAnimate) {
    m_titleString = title;
    m_typeString = type;
    m_spinnerShouldAnimate = spinnerShouldAnimate;
    updateUI();
    m_spinnerContainer->setVisible(spinnerShouldAnimate);
}

void InformationPanelHeaderViewController::updateUI() {
    m_titleLabel->setText(QString::fromStdString(m_titleString));
    // Pieces are not trimmed: "A,,B" gives "A" and "B", but "A, B" gives "A" and " B". An empty
    // text gives no tokens.
    m_typeTokenField->setTokens(
        QString::fromStdString(m_typeString).split(QLatin1Char(','), Qt::SkipEmptyParts));
}

} // namespace pelidor
